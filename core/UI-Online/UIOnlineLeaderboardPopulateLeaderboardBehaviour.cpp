/*
 * Rebuilds the rows each time a leaderboard arrives. The handler destroys the previous rows, adds
 * a copy of the template for each entry, colours the row whose name is the player's, pins a second
 * copy of it if asked, and last scrolls the list. Start hides the template, so AddRow has to
 * switch each copy on. The scrollbar listener works on the same leaderboardEntries and shifts them
 * by the change in the bar's value since lastScrollValue.
 */
#include "core/UI-Online/UIOnlineLeaderboardPopulateLeaderboardBehaviour.h"

#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"
#include "core/System/Scene/Menu/UICanvasHelpers.h"
#include "runtime/object/World.h"
#include "runtime/ui/RectTransform.h"

#include <fmt/format.h>

namespace Quorvel::Core::UIOnline
{

void UIOnlineLeaderboardPopulateLeaderboardBehaviour::Awake()
{
    AttachToController(uiOnlineController.Get());
    if (auto* leaderboards = Online::LeaderboardController::Instance())
    {
        leaderboardRetrievedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *leaderboards, leaderboards->LeaderboardRetrievedEvent, this,
            &UIOnlineLeaderboardPopulateLeaderboardBehaviour::HandleLeaderboardRetrieved);
    }
    if (auto* scrollbar = verticalScrollbar.Get())
    {
        scrollbarListener = scrollbar->onValueChanged.AddListener([this](float _value)
                                                                  { HandleScrollbarValueChanged(_value); });
    }
}

void UIOnlineLeaderboardPopulateLeaderboardBehaviour::OnDestroy()
{
    // The listener captures this object, so it must not outlive it on a scrollbar that does.
    if (auto* scrollbar = verticalScrollbar.Get(); scrollbar && scrollbarListener != 0)
    {
        scrollbar->onValueChanged.RemoveListener(scrollbarListener);
    }
    BehaviourBase::OnDestroy();
}

void UIOnlineLeaderboardPopulateLeaderboardBehaviour::Start()
{
    if (auto* entry = leaderboardEntryRef.Get())
    {
        entry->Owner().SetActive(false);
    }
    if (auto* content = viewPortContent.Get())
    {
        if (auto* rect = content->GetComponent<Runtime::RectTransform>())
        {
            rect->AnchoredPosition({0, 0});
        }
    }
}

// Destroys the rows and the pinned copy, then drops the references to them. A row that is already
// gone gives null and is skipped, and a second call in a row finds nothing to do.
void UIOnlineLeaderboardPopulateLeaderboardBehaviour::ClearRows()
{
    for (auto& row : leaderboardEntries)
    {
        if (auto* entry = row.Get())
        {
            World().DestroyImmediate(entry->Owner());
        }
    }
    leaderboardEntries.clear();
    if (auto* pinned = pinnedPlayerEntry.Get())
    {
        World().DestroyImmediate(pinned->Owner());
    }
    pinnedPlayerEntry = nullptr;
}

UIOnlineLeaderboardEntryBehaviour&
UIOnlineLeaderboardPopulateLeaderboardBehaviour::AddRow(const UIOnlineLeaderboardEntryBehaviour& _template,
                                                        Runtime::GameObject& _parent,
                                                        const Online::LeaderboardEntry& _entry)
{
    auto& row = World().Instantiate(_template, &_parent);
    row.Owner().SetActive(true);
    // With the default rankOffset of 1, the entry at Position 0 is shown as rank 1. A label that
    // the template lacks is left out.
    if (row.Rank())
        row.Rank()->Text(fmt::format("{0}", _entry.Position + rankOffset));
    if (row.DisplayName())
        row.DisplayName()->Text(_entry.DisplayName);
    if (row.StatValue())
        row.StatValue()->Text(fmt::format("{0}", _entry.StatValue));
    row.Owner().Name(fmt::format("{0}_{1}", _template.Owner().Name(), _entry.DisplayName));
    return row;
}

void UIOnlineLeaderboardPopulateLeaderboardBehaviour::HandleLeaderboardRetrieved(
    Runtime::EventSender, Online::LeaderboardRetrievedEventArgs& _args)
{
    // Done before the checks below, so a result without data leaves an empty list rather than the
    // rows of the previous leaderboard.
    ClearRows();
    auto* entryTemplate = leaderboardEntryRef.Get();
    auto* content = viewPortContent.Get();
    const auto& leaderboard = _args.LeaderboardData();
    if (entryTemplate == nullptr || content == nullptr || !leaderboard)
    {
        return;
    }
    const auto* playerOne = Online::PlayerOneOnlineManager::Instance();
    // Points into the profile, so no copy is made; null when no profile is loaded, and then no row
    // is marked as the player's.
    const std::string* playerName = playerOne && playerOne->OnlinePlayerProfile()
                                        ? &playerOne->OnlinePlayerProfile()->DisplayName
                                        : nullptr;
    // Stays 0 when the player is not in the list, so the focus below then goes to the first row.
    std::size_t playerIndex = 0;
    for (std::size_t index = 0; index < leaderboard->LeaderboardEntries.size(); ++index)
    {
        const auto& entry = leaderboard->LeaderboardEntries[index];
        auto& row = AddRow(*entryTemplate, *content, entry);
        leaderboardEntries.emplace_back(&row);
        // The player is recognised by display name alone, compared exactly, upper and lower case
        // included.
        if (playerName != nullptr && entry.DisplayName == *playerName)
        {
            if (row.Background())
                row.Background()->Color(playerColorOverlay);
            playerIndex = index;
            if (showPlayerEntry)
            {
                // A further copy of the template (a copy cannot be copied again), filled the same way.
                auto& pinned = AddRow(*entryTemplate, *entryTemplate->Owner().Parent(), entry);
                pinnedPlayerEntry = &pinned;
                if (pinned.Background())
                    pinned.Background()->Color(playerColorOverlay);
                auto* pinnedRect = pinned.Owner().GetComponent<Runtime::RectTransform>();
                auto* templateRect = entryTemplate->Owner().GetComponent<Runtime::RectTransform>();
                // The pinned copy shares the template's parent, so the same anchored position puts
                // it where the hidden template is.
                if (pinnedRect && templateRect)
                    pinnedRect->AnchoredPosition(templateRect->AnchoredPosition());
            }
        }
    }
    auto* scroll = scrollRect.Get();
    auto* contentRect = content->GetComponent<Runtime::RectTransform>();
    // The check for an empty list also guards the index below: playerIndex is 0 even when there
    // are no rows.
    if (focusOnPlayer && !leaderboardEntries.empty() && scroll && contentRect)
    {
        if (auto* target = leaderboardEntries[playerIndex]->Owner().GetComponent<Runtime::RectTransform>())
        {
            // The list scrolls vertically only: the helper lines the row's pivot up on both axes.
            const float across = contentRect->AnchoredPosition().x;
            UI::UICanvasHelpers::ScrollView_ScrollToItem(*scroll, *contentRect, *target);
            // Puts the old x back and keeps the new y: if the content was at (0, 0) and the helper
            // moved it to (-40, 250), it ends at (0, 250).
            contentRect->AnchoredPosition({across, contentRect->AnchoredPosition().y});
        }
    }
}

void UIOnlineLeaderboardPopulateLeaderboardBehaviour::HandleScrollbarValueChanged(float _value)
{
    const float rows = static_cast<float>(leaderboardEntries.size());
    for (auto& row : leaderboardEntries)
    {
        if (auto* rect = row ? row->Owner().GetComponent<Runtime::RectTransform>() : nullptr)
        {
            // The shift grows with the number of rows. With 20 rows, a scale factor of 1 and a
            // padding of (0, 2), a move of the bar from 1 to 0.75 gives 0.25 * 20 = 5, so each row
            // goes down by 10. With the default padding of (0, 0) the rows stay where they are.
            rect->AnchoredPosition(rect->AnchoredPosition() -
                                   scrollPadding * ((lastScrollValue - _value) * rows * scrollScaleFactor));
        }
    }
    // With no rows nothing was shifted, so the old value stays the base for the next difference.
    if (!leaderboardEntries.empty())
    {
        lastScrollValue = _value;
    }
}

} // namespace Quorvel::Core::UIOnline
