/*
 * Shows one line of text about the leaderboard: loading, empty, offline, or nothing once there are
 * rows. Two events drive it, a retrieved leaderboard and a login result. Start subscribes to both
 * and picks the first text, and OnDestroy takes the subscriptions back. Once a leaderboard has
 * arrived, a failed login no longer changes the text.
 */
#include "scenes/parts/LeaderboardStatusLabel.h"

#include "core/Online/Common/OnlineManager.h"
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/Online/PlayFab/Login/PlayFabController.h"

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Core::Online;

// Both handlers capture this, so they must not stay subscribed after the label is destroyed.
LeaderboardStatusLabel::LeaderboardStatusLabel()
    : leaderboardRetrievedHandler([this](Runtime::EventSender, LeaderboardRetrievedEventArgs& _args)
                                  { ShowLeaderboard(_args.LeaderboardData().get()); }),
      loginResultHandler(
          [this](Runtime::EventSender, PlayFabLoginResultEventArgs& _args)
          {
              if (_args.Result() == LoginResult::Fail)
                  ShowOffline();
          })
{
}

void LeaderboardStatusLabel::Start()
{
    if (auto* leaderboards = LeaderboardController::Instance())
    {
        leaderboards->LeaderboardRetrievedEvent.Subscribe(leaderboardRetrievedHandler);
        // Remembers that the subscription was really made, as the controller may be absent here
        // and exist later.
        subscribedToLeaderboards = true;
    }
    if (auto* playFab = PlayFabController::Instance())
    {
        playFab->LoginResultEvent.Subscribe(loginResultHandler);
        subscribedToLogins = true;
    }
    const auto* online = OnlineManager::Instance();
    // A login that failed before this point raised its event too early for the handler, so the
    // last result is asked for directly.
    if (online && online->LastLoginResult() == LoginResult::Fail)
        ShowOffline();
    else
        Show("Loading the leaderboard...");
}

void LeaderboardStatusLabel::OnDestroy()
{
    // The controller is looked up again because it may be gone by now; then there is nothing to
    // unsubscribe from.
    if (auto* leaderboards = LeaderboardController::Instance(); leaderboards && subscribedToLeaderboards)
        leaderboards->LeaderboardRetrievedEvent.Unsubscribe(leaderboardRetrievedHandler);
    if (auto* playFab = PlayFabController::Instance(); playFab && subscribedToLogins)
        playFab->LoginResultEvent.Unsubscribe(loginResultHandler);
}

void LeaderboardStatusLabel::ShowLeaderboard(const Leaderboard* _leaderboard)
{
    // Set for a null or empty leaderboard too: an answer has come, so a later login failure keeps
    // its text.
    hasLeaderboard = true;
    // Rows clear the text. With no rows, a leaderboard that has a next reset gets the weekly
    // wording, and one without it, or a null one, the general wording.
    if (_leaderboard != nullptr && !_leaderboard->LeaderboardEntries.empty())
        Show("");
    else if (_leaderboard != nullptr && _leaderboard->NextReset)
        Show("Nobody has won a round this week yet: win one to take the first place.");
    else
        Show("Nobody has won a round yet: win one to take the first place.");
}

void LeaderboardStatusLabel::ShowOffline()
{
    // Rows already shown stay: they are still the last board the service gave.
    if (!hasLeaderboard)
        Show("Offline: sign in from the main menu to see the leaderboard.");
}

void LeaderboardStatusLabel::Show(const char* _text)
{
    // Without a label the text is dropped silently.
    if (auto* text = label.Get())
        text->Text(_text);
}

} // namespace Quorvel::Game::Tessik::Scenes
