/*
 * Carries leaderboard traffic as three events, two for requests and one for answers. Each public
 * method passes its sender and arguments to the matching event through one private helper. The
 * second controller type adds nothing of its own, so service behaviours can attach to it apart
 * from the request traffic.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Online/Leaderboards/LeaderboardEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Online
{

// The hub of the leaderboard requests and their answers. None of its raises logs.
class LeaderboardController : public Engine::ControllerBaseSingleton<LeaderboardController>
{
public:
    Runtime::Event<RetrieveLeaderboardEventArgs> RetrieveLeaderboardEvent;
    Runtime::Event<RetrieveLeaderboardAroundPlayerEventArgs> RetrieveLeaderboardAroundPlayerEvent;
    // Answers to both kinds of request come through here, and the arguments do not say which kind
    // was asked.
    Runtime::Event<LeaderboardRetrievedEventArgs> LeaderboardRetrievedEvent;

    void RetrieveLeaderboard(Runtime::EventSender _sender, RetrieveLeaderboardEventArgs& _args)
    {
        RaiseIfHeard(RetrieveLeaderboardEvent, _sender, _args);
    }
    void RetrieveLeaderboardAroundPlayer(Runtime::EventSender _sender,
                                         RetrieveLeaderboardAroundPlayerEventArgs& _args)
    {
        RaiseIfHeard(RetrieveLeaderboardAroundPlayerEvent, _sender, _args);
    }
    void LeaderboardRetrieved(Runtime::EventSender _sender, LeaderboardRetrievedEventArgs& _args)
    {
        RaiseIfHeard(LeaderboardRetrievedEvent, _sender, _args);
    }

private:
    // With no subscriber the raise is skipped and nothing is kept, so a request made before its
    // handler subscribes is lost. TArgs is deduced from the event and the arguments alike, so a
    // mismatched pair does not compile.
    template <class TArgs>
    static void RaiseIfHeard(Runtime::Event<TArgs>& _event, Runtime::EventSender _sender, TArgs& _args)
    {
        if (_event.HasSubscribers())
        {
            _event.Raise(_sender, _args);
        }
    }
};

// What the service side's leaderboard behaviours register with.
class LeaderboardPlayFabController : public Engine::ControllerBaseSingleton<LeaderboardPlayFabController>
{
};

} // namespace Quorvel::Core::Online
