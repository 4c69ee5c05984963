#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/EventCallback.h"

namespace Quorvel::Core::Online::Multiplayer
{

// In every networked game scene: when the master leaves the scene for another room scene, every
// networked object of the room goes first, so the next scene starts without stale copies.
class MultiplayerPhotonGameManager : public PhotonBehaviourBaseSingleton<MultiplayerPhotonGameManager>
{
public:
    void Init() override {}
    void HandleSceneUnloaded();

protected:
    void OnSingletonAwake() override;
    void OnDestroy() override;

private:
    bool subscribed = false;
    Runtime::EventCallback<CoreSystem::EventArgs> levelLoading{
        [this](Runtime::EventSender, CoreSystem::EventArgs&) { HandleSceneUnloaded(); }};
};

} // namespace Quorvel::Core::Online::Multiplayer
