/*
 * Holds one typed event per multiplayer message and one method that raises it, so that senders and
 * listeners need to know only this class and the argument types. A sender builds the arguments and
 * calls the method, which hands them to the shared Raise helper. A request and its outcome are
 * separate events: whoever raises JoinRoom learns the result by subscribing to RoomJoinedEvent and
 * RoomJoinFailedEvent.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventSender.h"

namespace Quorvel::Core::Online::Multiplayer
{

// The multiplayer event hub: every multiplayer component talks to the others through these events.
// Each raise passes the sender and arguments on unchanged and does nothing when nobody is subscribed.
class PhotonController : public Engine::ControllerBaseSingleton<PhotonController>
{
public:
    Runtime::Event<PhotonLoginEventArgs> LoginEvent;
    Runtime::Event<PhotonLoginResultEventArgs> LoginResultEvent;
    Runtime::Event<PhotonConnectedToMasterEventArgs> ConnectedToMasterEvent;
    Runtime::Event<PhotonJoinRoomEventArgs> JoinRoomEvent;
    Runtime::Event<PhotonJoinRandomRoomEventArgs> JoinRandomRoomEvent;
    Runtime::Event<PhotonRoomJoinedEventArgs> RoomJoinedEvent;
    // Carries the service's return code and message, while RoomJoinedEvent carries no data.
    Runtime::Event<PhotonRoomJoinFailedEventArgs> RoomJoinFailedEvent;
    Runtime::Event<PhotonCreateRoomEventArgs> CreateRoomEvent;
    Runtime::Event<PhotonRoomCreatedEventArgs> RoomCreatedEvent;
    Runtime::Event<PhotonJoinOrCreateRoomEventArgs> JoinOrCreateRoomEvent;
    Runtime::Event<PhotonPlayerJoinedEventArgs> PlayerJoinedRoomEvent;
    Runtime::Event<PhotonPlayerLeftEventArgs> PlayerLeftRoomEvent;
    // Names the level to load. It is not the LevelLoadingEvent of PhotonNetwork, which is raised
    // with empty arguments just before the client is asked to load.
    Runtime::Event<PhotonLoadLevelEventArgs> LoadLevelEvent;
    // Concerns this device leaving the room; other players leaving are reported through
    // PlayerLeftRoomEvent.
    Runtime::Event<PhotonLeftRoomEventArgs> LeftRoomEvent;

    // PhotonManager calls this after it has set the client's nickname and scene syncing, so a
    // subscriber finds both in place.
    void Login(Runtime::EventSender _sender, PhotonLoginEventArgs& _args)
    {
        Raise(LoginEvent, _sender, _args);
    }
    void LoginResult(Runtime::EventSender _sender, PhotonLoginResultEventArgs& _args)
    {
        Raise(LoginResultEvent, _sender, _args);
    }
    void ConnectedToMaster(Runtime::EventSender _sender, PhotonConnectedToMasterEventArgs& _args)
    {
        Raise(ConnectedToMasterEvent, _sender, _args);
    }
    void JoinRoom(Runtime::EventSender _sender, PhotonJoinRoomEventArgs& _args)
    {
        Raise(JoinRoomEvent, _sender, _args);
    }
    void JoinRandomRoom(Runtime::EventSender _sender, PhotonJoinRandomRoomEventArgs& _args)
    {
        Raise(JoinRandomRoomEvent, _sender, _args);
    }
    void RoomJoined(Runtime::EventSender _sender, PhotonRoomJoinedEventArgs& _args)
    {
        Raise(RoomJoinedEvent, _sender, _args);
    }
    void RoomJoinFailed(Runtime::EventSender _sender, PhotonRoomJoinFailedEventArgs& _args)
    {
        Raise(RoomJoinFailedEvent, _sender, _args);
    }
    void CreateRoom(Runtime::EventSender _sender, PhotonCreateRoomEventArgs& _args)
    {
        Raise(CreateRoomEvent, _sender, _args);
    }
    void RoomCreated(Runtime::EventSender _sender, PhotonRoomCreatedEventArgs& _args)
    {
        Raise(RoomCreatedEvent, _sender, _args);
    }
    void JoinOrCreateRoom(Runtime::EventSender _sender, PhotonJoinOrCreateRoomEventArgs& _args)
    {
        Raise(JoinOrCreateRoomEvent, _sender, _args);
    }
    void PlayerJoinedRoom(Runtime::EventSender _sender, PhotonPlayerJoinedEventArgs& _args)
    {
        Raise(PlayerJoinedRoomEvent, _sender, _args);
    }
    void PlayerLeftRoom(Runtime::EventSender _sender, PhotonPlayerLeftEventArgs& _args)
    {
        Raise(PlayerLeftRoomEvent, _sender, _args);
    }
    void LoadLevel(Runtime::EventSender _sender, PhotonLoadLevelEventArgs& _args)
    {
        Raise(LoadLevelEvent, _sender, _args);
    }
    void LeftRoom(Runtime::EventSender _sender, PhotonLeftRoomEventArgs& _args)
    {
        Raise(LeftRoomEvent, _sender, _args);
    }

private:
    // TArgs is deduced from the event and from the arguments, and both must agree, so pairing an
    // event with another event's arguments does not compile. The helper makes no copy: the
    // caller's own object is passed on by reference.
    template <class TArgs>
    static void Raise(Runtime::Event<TArgs>& _event, Runtime::EventSender _sender, TArgs& _args)
    {
        if (_event.HasSubscribers())
        {
            _event.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Online::Multiplayer
