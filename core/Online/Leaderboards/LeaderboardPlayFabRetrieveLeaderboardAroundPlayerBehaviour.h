/*
 * Serves requests for the rows around the player. On awake it subscribes a handler through the
 * deferred event queue; the handler checks the log-in, stores the request's fields and sends the
 * call. The base class turns the reply into the announced ranking.
 */
#pragma once

#include "core/Online/Leaderboards/LeaderboardPlayFabRetrieveLeaderboardBase.h"

namespace Quorvel::Core::Online
{

// Fetches the rows of a ranking around the signed-in player (its StartPosition stays 0).
class LeaderboardPlayFabRetrieveLeaderboardAroundPlayerBehaviour
    : public LeaderboardPlayFabRetrieveLeaderboardBase<
          LeaderboardPlayFabRetrieveLeaderboardAroundPlayerBehaviour>
{
protected:
    void OnSingletonAwake() override
    {
        // Has to run first: it sets leaderboardController, which is tested and subscribed to
        // below. If that is null, no handler is registered.
        LeaderboardPlayFabRetrieveLeaderboardBase::OnSingletonAwake();
        if (leaderboardController)
        {
            retrieveLeaderboardAroundPlayerEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
                *leaderboardController, leaderboardController->RetrieveLeaderboardAroundPlayerEvent, this,
                &LeaderboardPlayFabRetrieveLeaderboardAroundPlayerBehaviour::
                    HandleRetrieveLeaderboardAroundPlayer);
        }
    }

private:
    void HandleRetrieveLeaderboardAroundPlayer(Runtime::EventSender,
                                               RetrieveLeaderboardAroundPlayerEventArgs& _args)
    {
        // A refused request ends with a warning at most. No answer event is raised, so a requester
        // waiting for rows hears nothing.
        if (!PlayFabClientAPI::IsClientLoggedIn())
        {
            if (auto* log = CoreSystem::Logging::Instance())
            {
                log->LogWarning(
                    "{0}.HandleRetrieveLeaderboardAroundPlayer - Cannot Retrieve Leaderboard as no user is "
                    "currently logged-in!",
                    Runtime::ClassNameOf(*this));
            }
            return;
        }
        // Stored before sending because the base labels the finished Leaderboard with this member,
        // not with a name from the reply.
        statsName = _args.StatsName();
        maxResultsCount = _args.MaxResultsCount();
        Send(PlayFabClientAPI::Operation::GetLeaderboardAroundPlayer,
             {{"StatisticName", statsName}, {"MaxResultsCount", maxResultsCount}});
    }

    // Points to the handler that Subscribe returned by reference; this class does not delete it.
    Runtime::EventHandler<RetrieveLeaderboardAroundPlayerEventArgs>*
        retrieveLeaderboardAroundPlayerEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
