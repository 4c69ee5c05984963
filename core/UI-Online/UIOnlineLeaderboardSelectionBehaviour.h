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

    void ShowStatistic(const std::string& _statsName)
    {
        for (UIOnlineLeaderboardRetrieveLeaderboardBase* request : Requests())
            if (request)
                request->statsName = _statsName;
        Retrieve();
    }
    void ShowAroundPlayer(bool _aroundPlayer)
    {
        aroundPlayer = _aroundPlayer;
        Retrieve();
    }
    bool AroundPlayer() const { return aroundPlayer; }

private:
    std::array<UIOnlineLeaderboardRetrieveLeaderboardBase*, 2> Requests() const
    {
        return {pageRequest.Get(), aroundPlayerRequest.Get()};
    }
    void Retrieve()
    {
        if (auto* request = Requests()[aroundPlayer ? 1 : 0])
            request->RetrieveLeaderboard();
    }

    bool aroundPlayer = false;
};

} // namespace Quorvel::Core::UIOnline
