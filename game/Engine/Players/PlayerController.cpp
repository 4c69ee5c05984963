/*
 * Finds the player's metadata beneath its scene object and its manager above it, once, after the
 * base class has run its own Awake.
 */
#include "game/Engine/Players/PlayerController.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerController::Awake()
{
    ControllerBase::Awake();
    metaData = Owner().GetComponentInChildren<PlayerMetaData>();
    playerManager = Owner().GetComponentInParent<Core::Engine::IPlayerManager>();
}

} // namespace Quorvel::Game::Tessik::Engine
