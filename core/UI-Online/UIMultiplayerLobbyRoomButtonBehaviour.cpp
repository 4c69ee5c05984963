/*
 * Holds the behaviour shared by the lobby's room buttons, which stay disabled until login succeeds
 * and turn green once the player is in a room. Derived classes supply the button, the click action
 * and the room event, and call PressAndName on a click and ProcessInRoom on success.
 */
#include "core/UI-Online/UIMultiplayerLobbyRoomButtonBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Core::UIOnline
{

using namespace Online::Multiplayer;

void UIMultiplayerLobbyRoomButtonBehaviour::Awake()
{
    if (auto* button = RoomButton())
    {
        button->onClick.AddListener([this] { DoOnClick(); });
    }
    if (auto* controller = PhotonController::Instance())
    {
        controller->LoginResultEvent.Subscribe(loginResult);
        SubscribeInRoom(*controller);
    }
}

void UIMultiplayerLobbyRoomButtonBehaviour::OnDestroy()
{
    if (auto* controller = PhotonController::Instance())
    {
        // Both callbacks lead into this object, so they are removed before it goes away.
        controller->LoginResultEvent.Unsubscribe(loginResult);
        UnsubscribeInRoom(*controller);
    }
}

void UIMultiplayerLobbyRoomButtonBehaviour::Start()
{
    auto* button = RoomButton();
    if (button == nullptr)
    {
        return;
    }
    button->Interactable(false);
    const auto* manager = PhotonManager::Instance();
    if (manager != nullptr && manager->IsLoggedIn())
    {
        // A login made before this lobby opened sends no new event, so the state is read here: in
        // a room the button is marked, otherwise it is enabled.
        manager->IsInARoom() ? ProcessInRoom() : button->Interactable(true);
    }
}

void UIMultiplayerLobbyRoomButtonBehaviour::HandleLoginResultEvent(Runtime::EventSender,
                                                                   PhotonLoginResultEventArgs& _args)
{
    // Any other result leaves the button as it was.
    if (auto* button = RoomButton();
        button != nullptr && _args.Result() == PhotonLoginResultEventArgs::LoginResult::Success)
    {
        button->Interactable(true);
    }
}

void UIMultiplayerLobbyRoomButtonBehaviour::ProcessInRoom()
{
    auto* button = RoomButton();
    if (button == nullptr)
    {
        return;
    }
    // Comes after the null check because Label dereferences RoomButton().
    Label(inRoomLabel);
    button->Interactable(false);
    // The block is a local copy, so the green takes effect only when it is written back; it is the
    // disabled colour because the button has just been disabled.
    Runtime::ColorBlock colors = button->Colors();
    colors.disabledColor = {0, 1, 0.2598448f, 1};
    button->Colors(colors);
}

std::string UIMultiplayerLobbyRoomButtonBehaviour::PressAndName()
{
    Label(pressedLabel);
    // Without a field, roomName keeps its earlier value and that is returned.
    if (auto* field = roomNameField.Get())
    {
        roomName = field->Text();
    }
    return roomName;
}

void UIMultiplayerLobbyRoomButtonBehaviour::Label(const char* _text) const
{
    if (auto* label = RoomButton()->Owner().GetComponentInChildren<Runtime::TextLabel>())
    {
        label->Text(_text);
    }
}

} // namespace Quorvel::Core::UIOnline
