/*
 * Builds the round list at Start by copying a template row into the viewport content for each
 * round that has statistics, then writing that round's texts into the copy. Both references must
 * be set, or nothing happens at all.
 */
#include "game/UI/Session/UIComponentSessionRoundStatsScrollViewBehaviour.h"

#include "game/UI/Session/SessionSummary.h"
#include "game/UI/Text/UITextFormat.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::UI
{

void UIComponentSessionRoundStatsScrollViewBehaviour::Start()
{
    auto* entry = entryRef.Get();
    auto* content = viewportContent.Get();
    if (entry == nullptr || content == nullptr)
    {
        return;
    }
    // Hidden before the session lookup, so the template stays out of sight even when there are no
    // rounds to list.
    entry->Owner().SetActive(false);
    const auto* rounds = SessionSummary::FinishedSession();
    if (rounds == nullptr)
    {
        return;
    }
    int index = 0;
    for (const auto& round : *rounds)
    {
        if (!round->Stats)
        {
            continue;
        }
        auto& row = World().Instantiate(*entry, content);
        row.Owner().SetActive(true);
        const auto& stats = *round->Stats;
        // Counts listed rounds only: if the second of three has no statistics, the third is
        // numbered 2.
        row.EntryIndexText()->Text(std::to_string(++index));
        row.WinnerTextValue()->Text(stats.WinnerName);
        row.WinTypeTextValue()->Text(std::string(UITextFormat::WinTypeName(stats.WinType)));
        row.RoundTimeTextValue()->Text(UITextFormat::RoundTime(round->SessionDuration));
        row.TotalPlayerMovesTextValue()->Text(std::to_string(stats.PlayerMoves.size()));
    }
}

} // namespace Quorvel::Game::Tessik::UI
