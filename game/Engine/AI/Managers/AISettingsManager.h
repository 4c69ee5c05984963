#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/AI/AISettings.h"

namespace Quorvel::Game::Tessik::Engine
{

// Holds the scene's AI settings asset; every decision reads its time-out and depth from here when
// it starts, on the main thread.
class AISettingsManager : public Core::Engine::ManagerBaseSingleton<AISettingsManager>
{
public:
    AISettings gameSettings;

    const AISettings& Settings() const { return gameSettings; }
};

} // namespace Quorvel::Game::Tessik::Engine
