/*
 * Declares the two directions of room matchmaking: handlers that take the controller's request
 * events, and callbacks that receive the room service's answers. The request methods return
 * nothing, so a caller learns the outcome from a later callback or from the event raised for it.
 */
#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventHandler.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvel::Core::Online::Multiplayer
{

// The only component that calls the room service's room operations: it performs the room requests
// raised at PhotonController and reports their results there.
class PhotonMatchMakingBehaviour : public PhotonBehaviourBaseSingleton<PhotonMatchMakingBehaviour>
{
public:
    // Empty because this component's setup hook is OnSingletonAwake.
    void Init() override {}

    void JoinRoom(const std::string& _roomName);
    void JoinRandomRoom();
    // A missing name is a separate case from an empty string, so callers pass std::nullopt when
    // they have no name to give.
    void CreateRoom(const std::optional<std::string>& _roomName, std::uint8_t _maxPlayers);
    void JoinOrCreateRoom(const std::string& _roomName, std::uint8_t _maxPlayers);

    void OnJoinedRoom() override;
    void OnCreatedRoom() override;
    void OnJoinRoomFailed(RoomService::ReturnCode _code, const std::string& _message) override;
    void OnJoinRandomFailed(RoomService::ReturnCode _code, const std::string& _message) override;
    void OnCreateRoomFailed(RoomService::ReturnCode _code, const std::string& _message) override;

protected:
    void OnSingletonAwake() override;

private:
    void HandleJoinRoomResult(Runtime::EventSender _sender, PhotonJoinRoomEventArgs& _args);
    void HandleJoinRandomRoomResult(Runtime::EventSender _sender, PhotonJoinRandomRoomEventArgs& _args);
    void HandleCreatRoomResult(Runtime::EventSender _sender, PhotonCreateRoomEventArgs& _args);
    void HandleJoinOrCreateRoomResult(Runtime::EventSender _sender, PhotonJoinOrCreateRoomEventArgs& _args);
    // Takes the same code and message as the three failure callbacks. The controller has a single
    // failure event, RoomJoinFailed, and none of its own for a failed creation.
    void RaiseRoomJoinFailed(RoomService::ReturnCode _code, const std::string& _message);

    // The tokens start as null and are raw pointers, so they release nothing by themselves when
    // the component is destroyed.
    Runtime::EventHandler<PhotonJoinRoomEventArgs>* joinRoomEventHandlerToken = nullptr;
    Runtime::EventHandler<PhotonJoinRandomRoomEventArgs>* joinRandomRoomEventHandlerToken = nullptr;
    Runtime::EventHandler<PhotonCreateRoomEventArgs>* createRoomEventHandlerToken = nullptr;
    Runtime::EventHandler<PhotonJoinOrCreateRoomEventArgs>* joinOrCreateRoomEventHandlerToken = nullptr;
    PhotonRoomJoinedEventArgs roomJoinedEventArgs;
    PhotonRoomCreatedEventArgs roomCreatedEventArgs;
};

} // namespace Quorvel::Core::Online::Multiplayer
