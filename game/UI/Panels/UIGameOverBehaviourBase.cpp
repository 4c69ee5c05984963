#include "game/UI/Panels/UIGameOverBehaviourBase.h"

#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "game/UI/Panels/UIResultTexts.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::UI
{

void UIGameOverBehaviourBase::Awake()
{
    Owner().SetActive(true);
    AttachToController(gameOverController.Get());
    baseCanvas = Owner().GetComponentInChildren<Runtime::Canvas>(true);
    SetUpStats();
    SubscribeToEvents();
}

void UIGameOverBehaviourBase::Start()
{
    Owner().SetActive(false);
}

void UIGameOverBehaviourBase::SetUpStats()
{
    if (auto* stats = Core::Engine::PlayerOneStatsManager::Instance())
    {
        playerOneStatElapseTime = stats->Owner().GetComponentInChildren<Core::Engine::StatElapseTime>(true);
    }
}

void UIGameOverBehaviourBase::SubscribeToEvents()
{
    if (auto* controller = Core::Engine::GameStateController::Instance())
    {
        gameStateEndedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe(*controller, controller->GameStateEndedEvent, this,
                                                     &UIGameOverBehaviourBase::HandleGameStateEnded);
    }
}

void UIGameOverBehaviourBase::UpdateTextElements()
{
    if (textGameTime)
    {
        textGameTime->Text(UIResultTexts::GameTime(playerOneStatElapseTime.Get()));
    }
}

void UIGameOverBehaviourBase::HandleGameStateEnded(Runtime::EventSender,
                                                   Core::Engine::GameStateEndedEventArgs& _args)
{
    endGame = _args.EndGame();
    UpdateTextElements();
    Owner().SetActive(true);
}

} // namespace Quorvel::Game::Tessik::UI
