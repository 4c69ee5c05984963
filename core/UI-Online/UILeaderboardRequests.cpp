/*
 * Fetches the leaderboards of a screen and holds each request component to one fetch at a time. A
 * retrieved player profile makes UILeaderboardBehaviour raise the screen controller's event, and
 * the subscribed request components answer it by calling their own RetrieveLeaderboard. That
 * override first asks the base class, which checks the online state and RetrievalState, and only
 * on true fills its event arguments and hands them to LeaderboardController.
 * LeaderboardRetrievedEvent then frees the component for its next request.
 */
#include "core/UI-Online/UILeaderboardRequests.h"

#include "core/Engine/Profile/PlayerProfileController.h"
#include "core/Online/Common/OnlineController.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"

namespace Quorvel::Core::UIOnline
{

void UILeaderboardBehaviour::Awake()
{
    AttachToController(uiLeaderBoardController.Get());
    if (auto* profiles = Engine::PlayerProfileController::Instance())
    {
        playerProfileRetrievedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe(*profiles, profiles->PlayerProfileRetrievedEvent, this,
                                                     &UILeaderboardBehaviour::HandlePlayerProfileRetrieved);
    }
}

void UILeaderboardBehaviour::HandlePlayerProfileRetrieved(Runtime::EventSender,
                                                          Engine::PlayerProfileRetrievedEventArgs&)
{
    if (auto* controller = uiLeaderBoardController.Get())
    {
        UIRetrieveLeaderboardEventArgs args;
        controller->RetrieveLeaderboard(this, args);
    }
}

void UIOnlineLeaderboardRetrieveLeaderboardBase::Awake()
{
    AttachToController(uiLeaderboardController.Get());
    auto& queue = DeferedEventQueueManagerRef();
    if (auto* controller = uiLeaderboardController.Get())
    {
        retrieveLeaderboardEventHandlerToken =
            &queue.Subscribe(*controller, controller->RetrieveLeaderboardEvent, this,
                             &UIOnlineLeaderboardRetrieveLeaderboardBase::HandleRetrieveLeaderboard);
    }
    if (auto* leaderboards = Online::LeaderboardController::Instance())
    {
        leaderboardRetrievedEventHandlerToken =
            &queue.Subscribe(*leaderboards, leaderboards->LeaderboardRetrievedEvent, this,
                             &UIOnlineLeaderboardRetrieveLeaderboardBase::HandleLeaderboardRetrieved);
    }
    if (auto* online = Online::OnlineController::Instance())
    {
        isOnlineEventHandlerToken =
            &queue.Subscribe(*online, online->IsOnlineEvent, this,
                             &UIOnlineLeaderboardRetrieveLeaderboardBase::HandleIsOnline);
    }
    // The derived classes create their reusable arguments here, with this object as the owner.
    // RetrieveLeaderboard dereferences that optional, so it must not run before this call.
    InitEventArgs();
}

// True also claims the slot, because the state is already Fetching when the caller gets it. Online
// and in Init, a first call gives true; a second one before the answer arrives gives false.
bool UIOnlineLeaderboardRetrieveLeaderboardBase::RetrieveLeaderboard()
{
    const auto* online = Online::OnlineManager::Instance();
    if (online == nullptr || !online->IsOnline())
    {
        pendingRequest = true;
        return false;
    }
    // Cleared before the state check, so a request refused because another is running is dropped,
    // not kept for the next online event.
    pendingRequest = false;
    if (RetrievalState != LeadboardRetrievalState::Fetching)
    {
        RetrievalState = LeadboardRetrievalState::Fetching;
        return true;
    }
    if (auto* log = CoreSystem::Logging::Instance())
    {
        log->Log("{0}.RetrieveLeaderboard - Another Leaderboard retrieval is underway. Try again later",
                 Runtime::ClassNameOf(*this));
    }
    return false;
}

void UIOnlineLeaderboardRetrieveLeaderboardBase::HandleRetrieveLeaderboard(Runtime::EventSender,
                                                                           UIRetrieveLeaderboardEventArgs&)
{
    // A virtual call: the derived override runs, and its result is not needed here.
    RetrieveLeaderboard();
}

void UIOnlineLeaderboardRetrieveLeaderboardBase::HandleLeaderboardRetrieved(
    Runtime::EventSender, Online::LeaderboardRetrievedEventArgs&)
{
    RetrievalState = LeadboardRetrievalState::Fetched;
}

void UIOnlineLeaderboardRetrieveLeaderboardBase::HandleIsOnline(Runtime::EventSender,
                                                                Online::IsOnlineEventArgs&)
{
    // The event's arguments are not read. The guard asks OnlineManager again, and if that still
    // reports offline, pendingRequest is set once more and waits for the next event.
    if (pendingRequest)
    {
        RetrieveLeaderboard();
    }
}

bool UIOnlineLeaderboardRetrieveLeaderboardBehaviour::RetrieveLeaderboard()
{
    if (!UIOnlineLeaderboardRetrieveLeaderboardBase::RetrieveLeaderboard())
    {
        return false;
    }
    // The same arguments object serves each request, so the fields are written anew each time; a
    // changed statsName or startPosition counts from the next request on.
    auto& args = *RetrieveLeaderboardEventArgs;
    args.SetStatsName(this, statsName);
    args.SetStartPosition(this, startPosition);
    args.SetMaxResultsCount(this, maxResultsCount);
    if (auto* leaderboards = Online::LeaderboardController::Instance())
    {
        leaderboards->RetrieveLeaderboard(this, args);
    }
    return true;
}

bool UIOnlineLeaderboardRetrieveLeaderboardAroundPlayerBehaviour::RetrieveLeaderboard()
{
    if (!UIOnlineLeaderboardRetrieveLeaderboardBase::RetrieveLeaderboard())
    {
        return false;
    }
    // startPosition is not passed on here, since the rows are placed by the player's own rank.
    auto& args = *RetrieveLeaderboardAroundPlayerEventArgs;
    args.SetStatsName(this, statsName);
    args.SetMaxResultsCount(this, maxResultsCount);
    if (auto* leaderboards = Online::LeaderboardController::Instance())
    {
        leaderboards->RetrieveLeaderboardAroundPlayer(this, args);
    }
    return true;
}

} // namespace Quorvel::Core::UIOnline
