#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinAssetBundle.h"

#include <cstdint>
#include <map>

namespace Quorvel::Game::Tessik::Engine
{

// The skins chosen per player ID; survives scene loads. Nothing in the game fills it yet, so every
// piece keeps the skin its scene gives it.
class PlayerPropsGamePieceSkinManager
    : public Core::Engine::PersistentManagerSingleton<PlayerPropsGamePieceSkinManager>
{
public:
    std::map<std::int32_t, PlayerPropsGamePieceSkinAssetBundle> ActiveSkinAssetBundles;
};

} // namespace Quorvel::Game::Tessik::Engine
