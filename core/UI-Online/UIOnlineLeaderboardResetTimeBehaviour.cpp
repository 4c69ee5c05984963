/*
 * Turns the next reset time of a received leaderboard into a text such as a count of days, hours
 * and minutes. The text is worked out from the system clock when the result arrives.
 */
#include "core/UI-Online/UIOnlineLeaderboardResetTimeBehaviour.h"

#include "core/Online/Leaderboards/LeaderboardController.h"

#include <fmt/format.h>

namespace Quorvel::Core::UIOnline
{

void UIOnlineLeaderboardResetTimeBehaviour::Awake()
{
    AttachToController(uiOnlineController.Get());
    if (auto* leaderboards = Online::LeaderboardController::Instance())
    {
        leaderboardRetrievedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *leaderboards, leaderboards->LeaderboardRetrievedEvent, this,
            &UIOnlineLeaderboardResetTimeBehaviour::HandleLeaderboardRetrieved);
    }
}

std::string UIOnlineLeaderboardResetTimeBehaviour::TimeLeft(Online::UtcTime _now, Online::UtcTime _nextReset)
{
    using namespace std::chrono;
    // The cast drops the seconds, so with 59 seconds left the count is 0 and the text is already
    // "Resets now", as it is for a time in the past.
    const auto left = duration_cast<minutes>(_nextReset - _now);
    if (left.count() <= 0)
        return "Resets now";
    // Each unit is taken from what the larger ones leave: 4565 minutes hold 3 days (4320), the
    // other 245 hold 4 hours (240), and 5 minutes remain.
    const auto days = duration_cast<std::chrono::days>(left);
    const auto hours = duration_cast<std::chrono::hours>(left - days);
    const auto rest = left - days - hours;
    return fmt::format("Resets in {0}d {1}h {2}m", days.count(), hours.count(), rest.count());
}

void UIOnlineLeaderboardResetTimeBehaviour::HandleLeaderboardRetrieved(
    Runtime::EventSender, Online::LeaderboardRetrievedEventArgs& _args)
{
    if (!resetText || !_args.LeaderboardData())
        return;
    const auto& reset = _args.LeaderboardData()->NextReset;
    // The system clock may tick finer than milliseconds, and the step to a coarser time needs an
    // explicit cast. A leaderboard without a reset time clears the label.
    resetText->Text(reset ? TimeLeft(std::chrono::time_point_cast<std::chrono::milliseconds>(
                                         std::chrono::system_clock::now()),
                                     *reset)
                          : std::string());
}

} // namespace Quorvel::Core::UIOnline
