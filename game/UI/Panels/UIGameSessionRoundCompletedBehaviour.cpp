/*
 * Shows a round's result and then moves on to the next scene. Awake subscribes to the game-ended
 * event and Start hides the panel; the event fills the labels and shows it, and the end of the
 * active time loads SceneName.
 */
#include "game/UI/Panels/UIGameSessionRoundCompletedBehaviour.h"

#include "core/Engine/Stats/EngineGameStateController.h"
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "game/UI/Panels/UIResultTexts.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::UI
{

void UIGameSessionRoundCompletedBehaviour::Awake()
{
    Owner().SetActive(true);
    UIGameTimedMenuBehaviour::Awake();
    if (auto* controller = uiController.Get())
    {
        controller->AlwaysUpdate(true);
    }
    if (auto* controller = Core::Engine::EngineGameStateController())
    {
        gameStateEndedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->GameStateEndedEvent, this,
            &UIGameSessionRoundCompletedBehaviour::HandleGameStateEnded);
    }
}

void UIGameSessionRoundCompletedBehaviour::Start()
{
    Owner().SetActive(false);
}

void UIGameSessionRoundCompletedBehaviour::HandleGameStateEnded(Runtime::EventSender,
                                                                Core::Engine::GameStateEndedEventArgs& _args)
{
    const auto& endGame = _args.EndGame();
    // Every text but the time is built from the result, so without one the panel is neither filled
    // nor shown.
    if (!endGame)
    {
        return;
    }
    // Each label is optional, so a layout may leave any of them out.
    if (textWinner)
    {
        textWinner->Text(UIResultTexts::Winner(*endGame));
    }
    if (textWinnerAlignmentType)
    {
        textWinnerAlignmentType->Text(UIResultTexts::WinType(*endGame));
    }
    if (textGameTime)
    {
        const auto* stats = Core::Engine::PlayerOneStatsManager::Instance();
        // The statistic is looked up when the round ends, not kept from Awake; if it is missing,
        // GameTime receives null and returns an empty text.
        textGameTime->Text(UIResultTexts::GameTime(
            stats ? stats->Owner().GetComponentInChildren<Core::Engine::StatElapseTime>(true) : nullptr));
    }
    if (moveCountText)
    {
        moveCountText->Text(UIResultTexts::MoveCount(*endGame));
    }
    // Shown only after the labels are filled, so the previous texts are not seen.
    Owner().SetActive(true);
}

void UIGameSessionRoundCompletedBehaviour::HandleActiveTimeTimerCompleted(
    Runtime::EventSender, Core::CoreSystem::CountDownTimerCompletedEventArgs&)
{
    World().Scenes().LoadScene(SceneName);
}

} // namespace Quorvel::Game::Tessik::UI
