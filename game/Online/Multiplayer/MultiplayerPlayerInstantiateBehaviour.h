#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Engine
{
class IPlayerManager;
}

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
}

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// On the networked player object: binds it to player one when this device owns it, else to player two,
// announces it, and at its first frame takes the player's subtree under itself and names the player
// after the owner's nickname.
class MultiplayerPlayerInstantiateBehaviour : public Core::Online::Multiplayer::PhotonBehaviourBase
{
public:
    void Init() override {}
    void OnPhotonInstantiate() override;
    // The player's subtree goes back where it was: the player outlives its networked object (the round
    // and its result still name it when the other device has left).
    void OnPhotonDestroy() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Runtime::Ref<Engine::PlayerController> playerController;
    // The player's own ancestor: it lives as long as the player's controller.
    Core::Engine::IPlayerManager* playerManager = nullptr;
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
