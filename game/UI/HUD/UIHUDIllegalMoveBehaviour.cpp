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
    Owner().SetActive(false);
}

void UIHUDIllegalMoveBehaviour::HandleIllegalMove(Runtime::EventSender, Engine::IllegalMoveEventArgs&)
{
    Owner().SetActive(true);
}

} // namespace Quorvel::Game::Tessik::UI
