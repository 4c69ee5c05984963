#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/GameSettings.h"

namespace Quorvel::Game::Tessik::Engine
{

// Holds the scene's game settings; every game scene has its own, so a board size is chosen by loading
// the scene made for it.
class GameSettingsManager : public Core::Engine::ManagerBaseSingleton<GameSettingsManager>
{
public:
    GameSettings gameSettings;

    const GameSettings& Settings() const { return gameSettings; }
};

} // namespace Quorvel::Game::Tessik::Engine
