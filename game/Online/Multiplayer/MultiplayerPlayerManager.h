#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// Creates this device's networked player object for the whole room at the first frame; the room
// service creates the other device's copy here. The template is instantiated under its object name.
class MultiplayerPlayerManager
    : public Core::Online::Multiplayer::PhotonBehaviourBaseSingleton<MultiplayerPlayerManager>
{
public:
    // Set in the scene, inactive, so that only its copies come to life.
    Runtime::Ref<Runtime::GameObject> networkPayer;

    void Init() override {}

protected:
    void OnSingletonAwake() override;
    void Start() override;
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
