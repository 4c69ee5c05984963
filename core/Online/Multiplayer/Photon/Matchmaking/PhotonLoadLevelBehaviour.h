#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

#include <string>

namespace Quorvel::Core::Online::Multiplayer
{

// Forwards LoadLevelEvent to the master client as the remote call "LoadLevel", through the network
// view on its own object; the master then loads the scene for the whole room.
class PhotonLoadLevelBehaviour : public PhotonBehaviourBaseSingleton<PhotonLoadLevelBehaviour>
{
public:
    void Init() override {}
    void HandleLoadLevel(Runtime::EventSender _sender, PhotonLoadLevelEventArgs& _args);
    // The receiver of "LoadLevel", on the master client.
    void LoadLevel(const std::string& _LevelName);

protected:
    void OnSingletonAwake() override;

private:
    Runtime::EventHandler<PhotonLoadLevelEventArgs>* loadLevelEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online::Multiplayer
