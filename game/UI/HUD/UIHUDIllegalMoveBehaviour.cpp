/*
 * Turns an illegal-move event from the gameplay controller into a notice with its reason in words.
 * Awake subscribes while the object is switched on, Start hides it, and each event then fills in
 * the text before showing the object again.
 */
#include "game/UI/HUD/UIHUDIllegalMoveBehaviour.h"

#include "game/Engine/Gameplay/GameplayController.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDIllegalMoveBehaviour::Awake()
{
    Owner().SetActive(true);
    UIGameTimedMenuBehaviour::Awake();
    if (auto* controller = uiController.Get())
    {
        controller->AlwaysUpdate(true);
    }
    if (auto* gameplay = Engine::GameplayController::Instance())
    {
        illegalMoveEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *gameplay, gameplay->IllegalMoveEvent, this, &UIHUDIllegalMoveBehaviour::HandleIllegalMove);
    }
}

void UIHUDIllegalMoveBehaviour::Start()
{
    // Hidden here and not in Awake, so the subscription is already in place; from then on
    // HandleIllegalMove brings the notice back.
    Owner().SetActive(false);
}

std::string_view UIHUDIllegalMoveBehaviour::ReasonText(Engine::IllegalMoveReason _reason)
{
    using Engine::IllegalMoveReason;
    switch (_reason)
    {
    case IllegalMoveReason::PointTaken:
        return "That point is taken";
    case IllegalMoveReason::NotConnected:
        return "Not connected: slide along a line to a free point next to it";
    case IllegalMoveReason::NotYourPiece:
        return "Not your piece";
    case IllegalMoveReason::PlaceAllPiecesFirst:
        return "Place all your pieces first";
    case IllegalMoveReason::NoPieceSelected:
        return "Choose one of your pieces first";
    }
    // A value without a case gives an empty view, so the handler blanks the label instead of
    // leaving the last reason on it.
    return {};
}

void UIHUDIllegalMoveBehaviour::HandleIllegalMove(Runtime::EventSender, Engine::IllegalMoveEventArgs& _args)
{
    if (auto* reason = reasonText.Get())
    {
        reason->Text(std::string(ReasonText(_args.Reason())));
    }
    Owner().SetActive(true);
}

} // namespace Quorvel::Game::Tessik::UI
