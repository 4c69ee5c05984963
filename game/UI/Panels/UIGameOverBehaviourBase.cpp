/*
 * Drives a game-over panel from events. Awake finds the elapsed-time statistic and subscribes,
 * Start hides the panel, and the game-ended event fills and shows it. Separately, the event for
 * updated server statistics requests the profile and player data again, and the player data that
 * arrives refreshes the level text. Derived panels add their own texts by overriding
 * UpdateTextElements.
 */
#include "game/UI/Panels/UIGameOverBehaviourBase.h"

#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/Stats/PlayerOneStatsManager.h"
#include "core/Online/Profile/PlayerDataRules.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"
#include "game/UI/Panels/UIResultTexts.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::UI
{

void UIGameOverBehaviourBase::Awake()
{
    Owner().SetActive(true);
    AttachToController(gameOverController.Get());
    baseCanvas = Owner().GetComponentInChildren<Runtime::Canvas>(true);
    // The statistic is looked up before subscribing, so it is in place when an ended event fills
    // the texts.
    SetUpStats();
    SubscribeToEvents();
}

void UIGameOverBehaviourBase::Start()
{
    // Hiding waits until Start, after Awake has set up the subscriptions that later show the panel
    // again.
    Owner().SetActive(false);
}

void UIGameOverBehaviourBase::SetUpStats()
{
    // Without a stats manager the reference stays empty and the game time is written as an empty
    // text.
    if (auto* stats = Core::Engine::PlayerOneStatsManager::Instance())
    {
        playerOneStatElapseTime = stats->Owner().GetComponentInChildren<Core::Engine::StatElapseTime>(true);
    }
}

void UIGameOverBehaviourBase::SubscribeToEvents()
{
    if (auto* controller = Core::Engine::GameStateController::Instance())
    {
        // HandleGameStateEnded is virtual, so the member pointer reaches a derived panel's
        // override. Each source in this method is optional: a missing one only skips its own
        // subscriptions.
        gameStateEndedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe(*controller, controller->GameStateEndedEvent, this,
                                                     &UIGameOverBehaviourBase::HandleGameStateEnded);
    }
    auto& queue = DeferedEventQueueManagerRef();
    if (auto* stats = Core::Online::StatsPlayFabController::Instance())
    {
        gameOverServerUpdatedEventHandlerToken =
            &queue.Subscribe(*stats, stats->GameOverServerUpdatedEvent,
                             [this](Runtime::EventSender _sender,
                                    Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs& _args)
                             { HandleGameOverServerUpdated(_sender, _args); });
    }
    if (auto* profile = Core::Online::PlayerOneOnlineProfileController::Instance())
    {
        onlinePlayerDataRetrievedEventHandlerToken = &queue.Subscribe(
            *profile, profile->OnlinePlayerDataRetrievedEvent,
            [this](Runtime::EventSender _sender, Core::Online::OnlinePlayerDataRetrievedEventArgs& _args)
            { HandleOnlinePlayerDataRetrieved(_sender, _args); });
        onlinePlayerProfileRetrievedEventHandlerToken = &queue.Subscribe(
            *profile, profile->OnlinePlayerProfileRetrievedEvent,
            [this](Runtime::EventSender _sender, Core::Online::OnlinePlayerProfileRetrievedEventArgs& _args)
            { HandleOnlinePlayerProfileRetrieved(_sender, _args); });
    }
}

void UIGameOverBehaviourBase::HandleGameOverServerUpdated(
    Runtime::EventSender, Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs&)
{
    if (auto* online = Core::Online::PlayerOneOnlineManager::Instance())
    {
        // Both requests wait for the server update, because fetching earlier could return the
        // values from before this game.
        online->RetrieveOnlinePlayerProfile();
        online->RetrieveOnlinePlayerData();
    }
}

void UIGameOverBehaviourBase::HandleOnlinePlayerDataRetrieved(
    Runtime::EventSender, Core::Online::OnlinePlayerDataRetrievedEventArgs& _args)
{
    // The key is set per panel in playerDataPlayerLevelName. If the data lacks it, the label keeps
    // its text; if LevelOf gives 7, it reads "Level 7".
    const auto found = _args.PlayerData().find(playerDataPlayerLevelName);
    if (textPlayerDataPlayerLevel && found != _args.PlayerData().end())
    {
        textPlayerDataPlayerLevel->Text(
            UIResultTexts::PlayerLevel(Core::Online::PlayerDataRules::LevelOf(found->second)));
    }
}

// Writes only the game time; the result itself is left to overrides, which can read endGame.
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
    // The order matters: endGame is stored first because overrides of UpdateTextElements may read
    // it, and the panel is shown last so that it never appears with old texts. The shared pointer
    // keeps the result alive after the event arguments are gone.
    endGame = _args.EndGame();
    UpdateTextElements();
    Owner().SetActive(true);
}

} // namespace Quorvel::Game::Tessik::UI
