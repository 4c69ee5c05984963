/*
 * Shows one named statistic of the player, with the request and the answer kept apart:
 * RequestStatistic sends the query, and the result arrives as an event whose handler writes the
 * label. Awake subscribes to the results and, where a profile manager is found, to profile
 * retrievals, which repeat the query. Start sends the first query when online, after Awake has
 * subscribed, so the answer finds its handler.
 */
#include "game/UI/HUD/UIHUDPlayerRankBehaviour.h"

#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDPlayerRankBehaviour::Awake()
{
    AttachToController(uiController.Get());
    // Checked once for the subscriptions: a label that is hidden now gets none, even if it is
    // switched on later.
    if (!TextIsActive())
    {
        return;
    }
    auto& queue = DeferedEventQueueManagerRef();
    if (auto* holder = playerProfileGameObject.Get())
    {
        playerProfileManager = holder->GetComponentInChildren<Core::Engine::IPlayerProfileManager>();
        if (auto* controller =
                playerProfileManager ? playerProfileManager->PlayerProfileController() : nullptr)
        {
            playerProfileRetrievedEventHandlerToken = &queue.Subscribe(
                *controller, controller->PlayerProfileRetrievedEvent,
                [this](Runtime::EventSender _sender, Core::Engine::PlayerProfileRetrievedEventArgs& _args)
                { HandlePlayerProfileRetrieved(_sender, _args); });
        }
    }
    if (auto* stats = Core::Online::StatsPlayFabController::Instance())
    {
        playerStatisticsRetrievedEventHandlerToken =
            &queue.Subscribe(*stats, stats->PlayerStatisticsRetrievedEvent,
                             [this](Runtime::EventSender _sender,
                                    Core::Online::StatsPlayFabPlayerStatisticsRetrievedEventArgs& _args)
                             { HandlePlayerStatisticsRetrieved(_sender, _args); });
    }
}

void UIHUDPlayerRankBehaviour::Start()
{
    const auto* online = Core::Online::OnlineManager::Instance();
    if (TextIsActive() && online && online->IsOnline())
    {
        RequestStatistic();
    }
}

void UIHUDPlayerRankBehaviour::RequestStatistic()
{
    if (auto* stats = Core::Online::StatsPlayFabController::Instance())
    {
        Core::Online::StatsPlayFabGetPlayerStatisticsEventArgs args;
        // The handler looks the answer up under this same name, so the two must stay in step.
        args.StatNames = {statsName};
        stats->GetPlayerStatistics(this, args);
    }
}

void UIHUDPlayerRankBehaviour::HandlePlayerProfileRetrieved(Runtime::EventSender,
                                                            Core::Engine::PlayerProfileRetrievedEventArgs&)
{
    RequestStatistic();
}

void UIHUDPlayerRankBehaviour::HandlePlayerStatisticsRetrieved(
    Runtime::EventSender, Core::Online::StatsPlayFabPlayerStatisticsRetrievedEventArgs& _args)
{
    if (!rankValueText)
    {
        return;
    }
    const auto found = _args.Stats.find(statsName);
    // A statistic missing from the answer is shown as 0: for a statsName of "wins", an answer
    // holding wins = 7 writes "7", and one without that entry writes "0".
    rankValueText->Text(std::to_string(found == _args.Stats.end() ? 0 : found->second));
}

} // namespace Quorvel::Game::Tessik::UI
