/*
 * Turns a login request into a connection attempt, and the room service's answers into controller
 * events. The request comes through the deferred queue, so Login runs in a BehaviourUpdate pass
 * and not inside the raise. Its outcome is not returned: it arrives in OnConnected,
 * OnConnectedToMaster or OnDisconnected, which raise their events with this behaviour as the
 * sender.
 */
#include "core/Online/Multiplayer/Photon/Login/PhotonLoginBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/System/App/AppInfoManager.h"
#include "core/System/Logging/Logging.h"

#include <fmt/format.h>

namespace Quorvel::Core::Online::Multiplayer
{

using CoreSystem::Logging;
using LoginResult = PhotonLoginResultEventArgs::LoginResult;

namespace
{

void RaiseLoginResult(PhotonLoginBehaviour* _sender, LoginResult _result)
{
    if (auto* controller = PhotonController::Instance())
    {
        PhotonLoginResultEventArgs args(_result);
        controller->LoginResult(_sender, args);
    }
}

} // namespace

void PhotonLoginBehaviour::OnSingletonAwake()
{
    // AttachToController accepts a null controller, but the subscription dereferences it, hence
    // the separate test after the attachment.
    PhotonController* controller = PhotonController::Instance();
    AttachToController(controller);
    if (controller != nullptr)
    {
        photonLoginEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe<PhotonLoginEventArgs>(
            *controller, controller->LoginEvent,
            [this](Runtime::EventSender _sender, PhotonLoginEventArgs& _args)
            { HandleLogin(_sender, _args); });
    }
}

void PhotonLoginBehaviour::HandleLogin(Runtime::EventSender, PhotonLoginEventArgs&)
{
    Login();
}

// Acts from the Disconnected state alone, so a request made while a connection is being opened is
// ignored as well, and no login result is raised for it.
void PhotonLoginBehaviour::Login()
{
    RoomService::RoomClient* client = PhotonNetwork::Client();
    if (client == nullptr || client->State() != RoomService::ClientState::Disconnected)
    {
        return;
    }
    client->Connect();
    // Still in time: the version goes out when the connection opens.
    const auto* appInfo = Engine::AppInfoManager::Instance();
    client->GameVersion(appInfo != nullptr ? appInfo->AppInfo().Version() : Engine::AppInfo{}.Version());
}

void PhotonLoginBehaviour::OnConnected()
{
    if (auto* log = Logging::Instance())
    {
        log->Log(Logging::LogType::Info, "Successfully Connected to Photon", "OnConnected");
    }
    RaiseLoginResult(this, LoginResult::Success);
}

void PhotonLoginBehaviour::OnConnectedToMaster()
{
    if (auto* log = Logging::Instance())
    {
        log->Log(Logging::LogType::Info,
                 fmt::format("Successfully Connected to Master. Cloud Region: {0}",
                             PhotonNetwork::Client()->Region()),
                 "OnConnectedToMaster");
    }
    if (auto* controller = PhotonController::Instance())
    {
        PhotonConnectedToMasterEventArgs args;
        controller->ConnectedToMaster(this, args);
    }
}

// The cause is only logged, not passed on: listeners get Fail whatever it is, also when an earlier
// OnConnected has already raised Success.
void PhotonLoginBehaviour::OnDisconnected(RoomService::DisconnectCause _cause)
{
    if (auto* log = Logging::Instance())
    {
        log->Log(Logging::LogType::Warn,
                 fmt::format("Failed to Connect to Photon. Error: {0}", RoomService::ToString(_cause)),
                 "OnDisconnected");
    }
    RaiseLoginResult(this, LoginResult::Fail);
}

} // namespace Quorvel::Core::Online::Multiplayer
