#pragma once

#include "core/UI-Online/UILeaderboardRequests.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <array>
#include <string>

namespace Quorvel::Core::UIOnline
{

// Which leaderboard a screen shows: a statistic, as a page from the top or as the rows around the
// player. Choosing one sends its request (through the request layer's one-at-a-time guard).
class UIOnlineLeaderboardSelectionBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<UIOnlineLeaderboardRetrieveLeaderboardBehaviour> pageRequest;
    Runtime::Ref<UIOnlineLeaderboardRetrieveLeaderboardAroundPlayerBehaviour> aroundPlayerRequest;

    // Each returns whether the choice was taken: its request went out, or is kept until the player is
    // online. A choice the one-at-a-time guard refuses changes nothing, so what the screen says it
    // shows stays what it shows.
    bool ShowStatistic(const std::string& _statsName)
    {
        auto* request = Current();
        if (request == nullptr)
            return false;
        const std::string shown = request->statsName;
        SetStatsName(_statsName);
        if (Taken(*request))
            return true;
        SetStatsName(shown);
        return false;
    }
    bool ShowAroundPlayer(bool _aroundPlayer)
    {
        auto* request = Requests()[_aroundPlayer ? 1 : 0];
        if (request == nullptr || !Taken(*request))
            return false;
        aroundPlayer = _aroundPlayer;
        return true;
    }
    bool AroundPlayer() const { return aroundPlayer; }

private:
    std::array<UIOnlineLeaderboardRetrieveLeaderboardBase*, 2> Requests() const
    {
        return {pageRequest.Get(), aroundPlayerRequest.Get()};
    }
    static bool Taken(UIOnlineLeaderboardRetrieveLeaderboardBase& _request)
    {
        return _request.RetrieveLeaderboard() || _request.pendingRequest;
    }
    UIOnlineLeaderboardRetrieveLeaderboardBase* Current() const { return Requests()[aroundPlayer ? 1 : 0]; }
    void SetStatsName(const std::string& _statsName)
    {
        for (UIOnlineLeaderboardRetrieveLeaderboardBase* request : Requests())
            if (request)
                request->statsName = _statsName;
    }

    bool aroundPlayer = false;
};

} // namespace Quorvel::Core::UIOnline
