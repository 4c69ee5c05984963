/*
 * Serves requests for a page of a ranking. Its handler, subscribed on awake through the deferred
 * event queue, copies the request into the base's fields and sends them on. The base class then
 * announces the rows under the same name and start position.
 */
#pragma once

#include "core/Online/Leaderboards/LeaderboardPlayFabRetrieveLeaderboardBase.h"

namespace Quorvel::Core::Online
{

// Fetches a page of a ranking: from a start position, up to a number of rows.
class LeaderboardPlayFabRetrieveLeaderboardBehaviour
    : public LeaderboardPlayFabRetrieveLeaderboardBase<LeaderboardPlayFabRetrieveLeaderboardBehaviour>
{
protected:
    void OnSingletonAwake() override
    {
        // Sets leaderboardController, so the test and the subscription below depend on this call
        // coming first.
        LeaderboardPlayFabRetrieveLeaderboardBase::OnSingletonAwake();
        if (leaderboardController)
        {
            retrieveLeaderboardEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
                *leaderboardController, leaderboardController->RetrieveLeaderboardEvent, this,
                &LeaderboardPlayFabRetrieveLeaderboardBehaviour::HandleRetrieveLeaderboard);
        }
    }

private:
    void HandleRetrieveLeaderboard(Runtime::EventSender, RetrieveLeaderboardEventArgs& _args)
    {
        // Checked when the handler runs, not when the request was raised. Without a log-in the
        // stored fields stay as they were and nothing is sent.
        if (!PlayFabClientAPI::IsClientLoggedIn())
        {
            CoreSystem::Logging::Live()->LogWarning("{0}.HandleRetrieveLeaderboard - Cannot Retrieve "
                                                    "Leaderboard as no user is currently logged-in!",
                                                    Runtime::ClassNameOf(*this));
            return;
        }
        statsName = _args.StatsName();
        // Kept as well as sent, since the announced Leaderboard takes its StartPosition from this
        // member.
        startPosition = _args.StartPosition();
        maxResultsCount = _args.MaxResultsCount();
        // The nested braces make a JSON object, as each inner pair begins with a string. A start
        // of 20 with a maximum of 10 asks for positions 20 to 29.
        Send(PlayFabClientAPI::Operation::GetLeaderboard, {{"StatisticName", statsName},
                                                           {"StartPosition", startPosition},
                                                           {"MaxResultsCount", maxResultsCount}});
    }

    Runtime::EventHandler<RetrieveLeaderboardEventArgs>* retrieveLeaderboardEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
