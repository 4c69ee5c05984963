/*
 * Turns a list of rounds into totals in one pass, then picks the most frequent row kind from the
 * tallies gathered on the way. Rounds without statistics are left out of the counts and the
 * average alike. FinishedSession looks up the list that callers hand to Of, which itself reads
 * nothing but its argument.
 */
#include "game/UI/Session/SessionSummary.h"

#include "game/Engine/Game/Session/GlobalSessionManager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Quorvel::Game::Tessik::UI
{

using Engine::GamePiecesInARowType;
using Engine::SessionFrameStats;

SessionSummary SessionSummary::Of(const Engine::SessionConfig::FrameList& _rounds)
{
    SessionSummary summary;
    double totalTime = 0;
    int decided = 0;
    // Row kinds in the order of their first appearance, with their counts; four kinds at most.
    std::array<std::pair<GamePiecesInARowType, int>, 4> kinds{};
    std::size_t kindCount = 0;
    for (const auto& round : _rounds)
    {
        if (!round->Stats)
        {
            continue;
        }
        ++decided;
        totalTime += round->SessionDuration;
        if (round->Stats->PlayerType == SessionFrameStats::WinnerType::AI)
        {
            ++summary.losses;
            continue;
        }
        ++summary.wins;
        const auto type = round->Stats->WinType;
        const auto end = kinds.begin() + static_cast<std::ptrdiff_t>(kindCount);
        auto found = std::find_if(kinds.begin(), end, [&](const auto& _kind) { return _kind.first == type; });
        // An unseen kind takes the slot at end, which exists only while the array has room; once
        // it is full, end equals kinds.end() and a further kind would go uncounted.
        if (found == end && kindCount < kinds.size())
        {
            *found = {type, 0};
            ++kindCount;
        }
        if (found != kinds.end())
        {
            ++found->second;
        }
    }
    summary.averageRoundTime = decided == 0 ? 0 : totalTime / decided;
    int best = 0;
    for (std::size_t i = 0; i < kindCount; ++i)
    {
        // Because of >=, equal counts move the choice on: tallies of 2, 1, 2 leave the third kind
        // chosen.
        if (kinds[i].second >= best)
        {
            best = kinds[i].second;
            summary.mostWinType = kinds[i].first;
        }
    }
    return summary;
}

const Engine::SessionConfig::FrameList* SessionSummary::FinishedSession()
{
    const auto* global = Engine::GlobalSessionManager::Instance();
    if (global == nullptr || global->LastPlayedSessionId().IsEmpty())
    {
        return nullptr;
    }
    return global->SessionFrames().Find(global->LastPlayedSessionId());
}

} // namespace Quorvel::Game::Tessik::UI
