/*
 * Sends a request to load a scene to the master client and checks it there. HandleLoadLevel passes
 * the scene name through the object's PhotonView; on the receiving side the callback registered in
 * OnSingletonAwake tests the arguments, asks MayLoad and only then calls LoadLevel. Both sides
 * rely on the call name "LoadLevel" and on one string argument, so they have to change together.
 * Without a view nothing is registered and nothing is sent.
 */
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonLoadLevelBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "core/System/Logging/Logging.h"

#include <algorithm>

namespace Quorvel::Core::Online::Multiplayer
{

void PhotonLoadLevelBehaviour::OnSingletonAwake()
{
    PhotonController* controller = PhotonController::Instance();
    AttachToController(controller);
    if (controller != nullptr)
    {
        loadLevelEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe<PhotonLoadLevelEventArgs>(
            *controller, controller->LoadLevelEvent,
            [this](Runtime::EventSender _sender, PhotonLoadLevelEventArgs& _args)
            { HandleLoadLevel(_sender, _args); });
    }
    if (PhotonView* view = GetPhotonView())
    {
        view->RegisterRpc("LoadLevel",
                          [this](const RoomService::RemoteCallEvent& _call)
                          {
                              // The count is tested first because arguments[0] does not exist in
                              // an empty list. std::get_if then yields null, rather than throwing,
                              // when the single argument holds something other than a string.
                              const auto* levelName = _call.arguments.size() == 1
                                                          ? std::get_if<std::string>(&_call.arguments[0])
                                                          : nullptr;
                              if (levelName == nullptr)
                              {
                                  CoreSystem::Logging::Live()->LogWarning(
                                      "PhotonLoadLevelBehaviour.LoadLevel - dropped a call from actor {0} "
                                      "without a scene name",
                                      _call.sender);
                                  return;
                              }
                              if (!MayLoad(_call.sender, *levelName))
                              {
                                  CoreSystem::Logging::Live()->LogWarning(
                                      "PhotonLoadLevelBehaviour.LoadLevel - dropped a call from actor {0}: "
                                      "only the master client loads {1} for the room",
                                      _call.sender, *levelName);
                                  return;
                              }
                              LoadLevel(*levelName);
                          });
    }
}

// The sender is compared with the room's master as known when the call is handled. If
// masterClientId is 1, actor 1 may load any scene, while actor 2 needs a name that equals a
// play-list entry exactly. Without a room the play list alone decides; without a manager as well,
// the call is refused.
bool PhotonLoadLevelBehaviour::MayLoad(std::int32_t _sender, const std::string& _levelName)
{
    const auto* client = PhotonNetwork::Client();
    const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
    if (room != nullptr && _sender == room->masterClientId)
    {
        return true;
    }
    // The other player's Start and Play Again come here too: they may ask for the room's game only.
    const auto* manager = PhotonManager::Instance();
    return manager != nullptr &&
           std::ranges::find(manager->Config().PlayList, _levelName) != manager->Config().PlayList.end();
}

void PhotonLoadLevelBehaviour::HandleLoadLevel(Runtime::EventSender, PhotonLoadLevelEventArgs& _args)
{
    if (PhotonView* view = GetPhotonView())
    {
        // The master's own request is sent the same way and so meets the same checks.
        const RoomService::Argument arguments[] = {_args.LevelName()};
        view->RPC("LoadLevel", RoomService::RpcTarget::MasterClient, arguments);
    }
}

void PhotonLoadLevelBehaviour::LoadLevel(const std::string& _LevelName)
{
    if (auto* network = PhotonNetwork::Instance())
    {
        network->LoadLevel(_LevelName);
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
