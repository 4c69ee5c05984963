#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonLoadLevelBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "core/System/Logging/Logging.h"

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
                              LoadLevel(*levelName);
                          });
    }
}

void PhotonLoadLevelBehaviour::HandleLoadLevel(Runtime::EventSender, PhotonLoadLevelEventArgs& _args)
{
    if (PhotonView* view = GetPhotonView())
    {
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
