#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

#include <cstdint>
#include <string>

namespace Quorvel::Core::Online::Multiplayer
{

// Forwards LoadLevelEvent to the master client as the remote call "LoadLevel", through the network
// view on its own object; the master then loads the scene for the whole room. The master takes any
// scene from itself and only a play-list scene from the others.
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
    // The master's own call, or another player's for a scene of the room's play list.
    static bool MayLoad(std::int32_t _sender, const std::string& _levelName);

    Runtime::EventHandler<PhotonLoadLevelEventArgs>* loadLevelEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online::Multiplayer
