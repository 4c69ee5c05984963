#pragma once

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"

#include <string>

namespace Quorvel::Core::UIOnline
{

// What the create-room and join-room buttons share: not pressable until logged in, a label while the
// request runs, and the in-room marking (a fixed label, no more presses, the green disabled colour)
// once in a room. The room's name is roomName, or what the player typed in roomNameField when set.
class UIMultiplayerLobbyRoomButtonBehaviour : public Runtime::Component
{
public:
    // Set in the scene.
    std::string roomName;
    Runtime::Ref<Runtime::InputField> roomNameField;

    virtual void DoOnClick() = 0;
    void HandleLoginResultEvent(Runtime::EventSender _sender,
                                Online::Multiplayer::PhotonLoginResultEventArgs& _args);
    void ProcessInRoom();

protected:
    UIMultiplayerLobbyRoomButtonBehaviour(const char* _pressedLabel, const char* _inRoomLabel)
        : pressedLabel(_pressedLabel), inRoomLabel(_inRoomLabel)
    {
    }

    virtual Runtime::Button* RoomButton() const = 0;
    // The room event that marks the button: RoomCreatedEvent or RoomJoinedEvent.
    virtual void SubscribeInRoom(Online::Multiplayer::PhotonController& _controller) = 0;
    virtual void UnsubscribeInRoom(Online::Multiplayer::PhotonController& _controller) = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The label while the request runs, and the name to ask for.
    std::string PressAndName();

private:
    void Label(const char* _text) const;

    const char* pressedLabel;
    const char* inRoomLabel;
    Runtime::EventCallback<Online::Multiplayer::PhotonLoginResultEventArgs> loginResult{
        [this](Runtime::EventSender _sender, Online::Multiplayer::PhotonLoginResultEventArgs& _args)
        { HandleLoginResultEvent(_sender, _args); }};
};

} // namespace Quorvel::Core::UIOnline
