/*
 * Carries out the room requests raised on the controller and reports how they went. Each
 * subscription made in OnSingletonAwake leads through a Handle method to the matching operation,
 * which logs the attempt and calls the room client. The operations return without an outcome; it
 * arrives in the On callbacks, which log it and, except for a failed creation, raise a controller
 * event. When there is no client, a request is logged and goes no further, and no failure event
 * follows.
 */
#include "core/Online/Multiplayer/Photon/Matchmaking/PhotonMatchMakingBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/System/Logging/Logging.h"

#include <fmt/format.h>

namespace Quorvel::Core::Online::Multiplayer
{

using CoreSystem::Logging;

namespace
{

// Copes with a missing client or room by returning an empty name, so the callbacks can build their
// log line in either case; it then reads "Room [] Joined".
std::string CurrentRoomName()
{
    const auto* client = PhotonNetwork::Client();
    const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
    return room == nullptr ? std::string() : room->name;
}

// Sets the player limit alone and leaves the other options at the defaults of RoomOptions.
// CreateRoom and JoinOrCreateRoom share it, so an option added here applies to both.
RoomService::RoomOptions WithMaxPlayers(std::uint8_t _maxPlayers)
{
    RoomService::RoomOptions options;
    options.maxPlayers = _maxPlayers;
    return options;
}

} // namespace

void PhotonMatchMakingBehaviour::OnSingletonAwake()
{
    PhotonController* controller = PhotonController::Instance();
    AttachToController(controller);
    if (controller == nullptr)
    {
        return;
    }
    // The requests are queued, so the client is called during a BehaviourUpdate pass of this
    // behaviour and not within the code that raised the event. Each subscription needs the
    // controller, hence the early return without one.
    auto& queue = DeferedEventQueueManagerRef();
    joinRoomEventHandlerToken = &queue.Subscribe<PhotonJoinRoomEventArgs>(
        *controller, controller->JoinRoomEvent,
        [this](Runtime::EventSender _sender, PhotonJoinRoomEventArgs& _args)
        { HandleJoinRoomResult(_sender, _args); });
    joinRandomRoomEventHandlerToken = &queue.Subscribe<PhotonJoinRandomRoomEventArgs>(
        *controller, controller->JoinRandomRoomEvent,
        [this](Runtime::EventSender _sender, PhotonJoinRandomRoomEventArgs& _args)
        { HandleJoinRandomRoomResult(_sender, _args); });
    createRoomEventHandlerToken = &queue.Subscribe<PhotonCreateRoomEventArgs>(
        *controller, controller->CreateRoomEvent,
        [this](Runtime::EventSender _sender, PhotonCreateRoomEventArgs& _args)
        { HandleCreatRoomResult(_sender, _args); });
    joinOrCreateRoomEventHandlerToken = &queue.Subscribe<PhotonJoinOrCreateRoomEventArgs>(
        *controller, controller->JoinOrCreateRoomEvent,
        [this](Runtime::EventSender _sender, PhotonJoinOrCreateRoomEventArgs& _args)
        { HandleJoinOrCreateRoomResult(_sender, _args); });
}

// Despite the word Result in their names, this handler and the three after it receive requests,
// not outcomes. They only unpack the args; the outcomes come in through the On callbacks.
void PhotonMatchMakingBehaviour::HandleJoinRoomResult(Runtime::EventSender, PhotonJoinRoomEventArgs& _args)
{
    JoinRoom(_args.RoomName());
}

void PhotonMatchMakingBehaviour::HandleJoinRandomRoomResult(Runtime::EventSender,
                                                            PhotonJoinRandomRoomEventArgs&)
{
    JoinRandomRoom();
}

void PhotonMatchMakingBehaviour::HandleCreatRoomResult(Runtime::EventSender, PhotonCreateRoomEventArgs& _args)
{
    CreateRoom(_args.RoomName(), _args.MaxPlayers());
}

void PhotonMatchMakingBehaviour::HandleJoinOrCreateRoomResult(Runtime::EventSender,
                                                              PhotonJoinOrCreateRoomEventArgs& _args)
{
    JoinOrCreateRoom(_args.RoomName(), _args.MaxPlayers());
}

// Returns before the outcome is known: success shows in OnJoinedRoom, a refusal in
// OnJoinRoomFailed.
void PhotonMatchMakingBehaviour::JoinRoom(const std::string& _roomName)
{
    Logging::Live()->Log(Logging::LogType::Info, fmt::format("Attempting to Join Room: {0}", _roomName),
                         "JoinRoom");
    if (auto* client = PhotonNetwork::Client())
    {
        client->JoinRoom(_roomName);
    }
}

void PhotonMatchMakingBehaviour::JoinRandomRoom()
{
    Logging::Live()->Log(Logging::LogType::Info, "Attempting to Join Room", "JoinRandomRoom");
    if (auto* client = PhotonNetwork::Client())
    {
        client->JoinRandomRoom();
    }
}

void PhotonMatchMakingBehaviour::CreateRoom(const std::optional<std::string>& _roomName,
                                            std::uint8_t _maxPlayers)
{
    // The name is optional: automatic matchmaking raises its request with std::nullopt, which
    // becomes an empty string here for both the log and the client.
    const std::string name = _roomName.value_or(std::string());
    // fmt prints a std::uint8_t as a number, not as a character, so a limit of 2 reads "Max
    // Players: 2".
    Logging::Live()->Log(Logging::LogType::Info,
                         fmt::format("Attempting to Create Room: {0}. Max Players: {1}", name, _maxPlayers),
                         "CreateRoom");
    if (auto* client = PhotonNetwork::Client())
    {
        client->CreateRoom(name, WithMaxPlayers(_maxPlayers));
    }
}

void PhotonMatchMakingBehaviour::JoinOrCreateRoom(const std::string& _roomName, std::uint8_t _maxPlayers)
{
    Logging::Live()->Log(
        Logging::LogType::Info,
        fmt::format("Attempting to Join Or Create Room: {0}. Max Players: {1}", _roomName, _maxPlayers),
        "JoinOrCreateRoom");
    if (auto* client = PhotonNetwork::Client())
    {
        client->JoinOrCreateRoom(_roomName, WithMaxPlayers(_maxPlayers));
    }
}

void PhotonMatchMakingBehaviour::OnJoinedRoom()
{
    Logging::Live()->Log(Logging::LogType::Info, fmt::format("Room [{0}] Joined", CurrentRoomName()),
                         "OnJoinedRoom");
    if (auto* controller = PhotonController::Instance())
    {
        // The args object is a member used again for each raise, as in OnCreatedRoom;
        // RaiseRoomJoinFailed builds a new one because its code and message differ from failure to
        // failure.
        controller->RoomJoined(this, roomJoinedEventArgs);
    }
}

void PhotonMatchMakingBehaviour::OnCreatedRoom()
{
    Logging::Live()->Log(Logging::LogType::Info, fmt::format("Room [{0}] Created", CurrentRoomName()),
                         "OnCreatedRoom");
    if (auto* controller = PhotonController::Instance())
    {
        controller->RoomCreated(this, roomCreatedEventArgs);
    }
}

void PhotonMatchMakingBehaviour::OnJoinRoomFailed(RoomService::ReturnCode _code, const std::string& _message)
{
    Logging::Live()->Log(Logging::LogType::Warn,
                         fmt::format("Failed to Join Room. Return Code: {0}. Error Message: {1}",
                                     static_cast<std::int16_t>(_code), _message),
                         "OnJoinRoomFailed");
    RaiseRoomJoinFailed(_code, _message);
}

// Raises the same event as a failed join by name. Automatic matchmaking depends on it: its handler
// for that event is what creates a room when the random join finds none.
void PhotonMatchMakingBehaviour::OnJoinRandomFailed(RoomService::ReturnCode _code,
                                                    const std::string& _message)
{
    Logging::Live()->Log(Logging::LogType::Warn,
                         fmt::format("Failed to Join Random Room. Error Code: {0}. Error Message: {1}",
                                     static_cast<std::int16_t>(_code), _message),
                         "OnJoinRandomFailed");
    RaiseRoomJoinFailed(_code, _message);
}

// Only logged, with no controller event. Raising RoomJoinFailed here would make automatic
// matchmaking answer each failed creation with another attempt to create, over and over while the
// cause lasts.
void PhotonMatchMakingBehaviour::OnCreateRoomFailed(RoomService::ReturnCode _code,
                                                    const std::string& _message)
{
    Logging::Live()->Log(Logging::LogType::Warn,
                         fmt::format("Failed to Create Room. Error Code: {0}. Error Message: {1}",
                                     static_cast<std::int16_t>(_code), _message),
                         "OnCreateRoomFailed");
}

// The common end of both join failures. Listeners get the code as a 16-bit number and the message,
// but nothing that says whether the join was random or by name.
void PhotonMatchMakingBehaviour::RaiseRoomJoinFailed(RoomService::ReturnCode _code,
                                                     const std::string& _message)
{
    if (auto* controller = PhotonController::Instance())
    {
        PhotonRoomJoinFailedEventArgs args(static_cast<std::int16_t>(_code), _message);
        controller->RoomJoinFailed(this, args);
    }
}

} // namespace Quorvel::Core::Online::Multiplayer
