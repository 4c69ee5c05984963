/*
 * Runs matchmaking as a cycle of controller events: it raises join and create requests on the
 * controller and reacts to the answers. Reaching the master server leads to a random join, a
 * failed join to a new room, and on the master client the join that brings the room to
 * MinPlayerToStart to a scene load. BehaviourUpdate ends a wait alone by leaving the room after a
 * random delay, which it keeps in leaveAloneRoomAt from pass to pass; the next ConnectedToMaster
 * event starts the cycle again.
 */
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonMatchMakingAutoRoomBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/World.h"

#include <optional>
#include <random>

namespace Quorvel::Core::Online::Multiplayer
{

void PhotonMatchMakingAutoRoomBehaviour::OnSingletonAwake()
{
    PhotonController* controller = PhotonController::Instance();
    AttachToController(controller);
    if (controller == nullptr)
    {
        return;
    }
    auto& queue = DeferedEventQueueManagerRef();
    connectedToMasterEventHandlerToken = &queue.Subscribe<PhotonConnectedToMasterEventArgs>(
        *controller, controller->ConnectedToMasterEvent,
        [this](Runtime::EventSender _sender, PhotonConnectedToMasterEventArgs& _args)
        { HandleConnectedToMaster(_sender, _args); });
    joinRoomJoinFailedEventHandlerToken = &queue.Subscribe<PhotonRoomJoinFailedEventArgs>(
        *controller, controller->RoomJoinFailedEvent,
        [this](Runtime::EventSender _sender, PhotonRoomJoinFailedEventArgs& _args)
        { HandleRoomJoinFailed(_sender, _args); });
    // Several players may join within one frame; each join is seen.
    playerJoinedRoomEventHandlerToken = &queue.AddStackableEvent<PhotonPlayerJoinedEventArgs>(
        [this](Runtime::EventSender _sender, PhotonPlayerJoinedEventArgs& _args)
        { HandlePlayerJoinedRoom(_sender, _args); },
        10);
    // The stackable handler is made by the queue but hooked to the event by hand, so OnDestroy has
    // to unhook it by hand too.
    controller->PlayerJoinedRoomEvent.Subscribe(*playerJoinedRoomEventHandlerToken);
}

void PhotonMatchMakingAutoRoomBehaviour::OnDestroy()
{
    if (auto* controller = PhotonController::Instance();
        controller != nullptr && playerJoinedRoomEventHandlerToken)
    {
        controller->PlayerJoinedRoomEvent.Unsubscribe(*playerJoinedRoomEventHandlerToken);
    }
    PhotonBehaviourBase::OnDestroy();
}

void PhotonMatchMakingAutoRoomBehaviour::BehaviourUpdate()
{
    // Delivering first matters: a handler run by this call may close the room or start a load, and
    // the room is read only afterwards.
    PhotonBehaviourBase::BehaviourUpdate();
    auto* client = PhotonNetwork::Client();
    const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
    // As soon as one of these conditions fails, for instance because a second player joins, the
    // deadline is dropped, so a later wait alone starts with a fresh delay.
    const bool aloneInOpenRoom = room != nullptr && client->IsMasterClient() && room->PlayerCount() == 1 &&
                                 room->isOpen && room->isVisible;
    if (!aloneInOpenRoom)
    {
        leaveAloneRoomAt.reset();
        return;
    }
    const double now = World().Time().UnscaledTime();
    if (!leaveAloneRoomAt)
    {
        // Drawn once per wait and then kept, since a new draw at each pass would keep moving the
        // deadline. With aloneRetrySeconds at 3 and a draw of 0.5 the wait is 3 * 1.5 = 4.5
        // seconds; it lies between 3 and 6.
        std::mt19937 random(std::random_device{}());
        leaveAloneRoomAt =
            now + aloneRetrySeconds * (1 + std::uniform_real_distribution<double>(0, 1)(random));
        return;
    }
    if (now < *leaveAloneRoomAt)
    {
        return;
    }
    leaveAloneRoomAt.reset();
    CoreSystem::Logging::Live()->Log("Alone in room [{0}]: leaving it to look for an opponent again",
                                     room->name);
    // Back on the master server, ConnectedToMaster brings the random join again.
    client->LeaveRoom(false);
}

// Init may call this before the connection is ready. The state test then drops the call, and
// HandleConnectedToMaster makes it again when the event arrives.
void PhotonMatchMakingAutoRoomBehaviour::JoinRandomRoom()
{
    const auto* client = PhotonNetwork::Client();
    if (client == nullptr || client->State() != RoomService::ClientState::ConnectedToMaster)
    {
        return;
    }
    if (auto* controller = PhotonController::Instance())
    {
        PhotonJoinRandomRoomEventArgs args;
        controller->JoinRandomRoom(this, args);
    }
}

void PhotonMatchMakingAutoRoomBehaviour::CreateRandomRoom()
{
    auto* controller = PhotonController::Instance();
    auto* manager = PhotonManager::Instance();
    if (controller == nullptr || manager == nullptr)
    {
        return;
    }
    PhotonCreateRoomEventArgs args(std::nullopt, manager->Config().MaxRoomSize);
    controller->CreateRoom(this, args);
}

void PhotonMatchMakingAutoRoomBehaviour::HandleConnectedToMaster(Runtime::EventSender,
                                                                 PhotonConnectedToMasterEventArgs&)
{
    JoinRandomRoom();
}

// The args are not looked at, so a failed join by name leads to a new room just as a failed random
// join does.
void PhotonMatchMakingAutoRoomBehaviour::HandleRoomJoinFailed(Runtime::EventSender,
                                                              PhotonRoomJoinFailedEventArgs&)
{
    CreateRandomRoom();
}

void PhotonMatchMakingAutoRoomBehaviour::HandlePlayerJoinedRoom(Runtime::EventSender,
                                                                PhotonPlayerJoinedEventArgs& _args)
{
    auto* client = PhotonNetwork::Client();
    auto* manager = PhotonManager::Instance();
    // The test is for equality, so later joins do not start the game again: with MinPlayerToStart
    // at 2, a join reporting 2 players starts it and one reporting 3 does not.
    if (client == nullptr || manager == nullptr || !client->IsMasterClient() ||
        _args.PlayerCount() != manager->Config().MinPlayerToStart)
    {
        return;
    }
    if (closeRoomOnGameStart)
    {
        client->SetRoomFlags(false, false);
    }
    const std::vector<std::string>& playList = manager->Config().PlayList;
    if (playList.empty())
    {
        return;
    }
    // The upper bound is inclusive, hence size() - 1; on an empty list that would wrap round to a
    // huge index, which the return above prevents. The drawn scene is stored in the manager before
    // it is loaded.
    std::mt19937 random(std::random_device{}());
    manager->ActiveScene(
        playList[std::uniform_int_distribution<std::size_t>(0, playList.size() - 1)(random)]);
    PhotonNetwork::Instance()->LoadLevel(manager->ActiveScene());
}

} // namespace Quorvel::Core::Online::Multiplayer
