#pragma once

#include "core/Online/Leaderboards/LeaderboardEventArgs.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::Scenes
{

// The line over an empty leaderboard list: loading, offline, or nobody on the board yet. Without
// it a new player faces a blank box and cannot tell a slow answer from an empty board.
class LeaderboardStatusLabel : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::TextLabel> label;

    LeaderboardStatusLabel();
    LeaderboardStatusLabel(const LeaderboardStatusLabel&) = delete;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowLeaderboard(const Core::Online::Leaderboard* _leaderboard);
    void ShowOffline();
    void Show(const char* _text);

    Runtime::EventCallback<Core::Online::LeaderboardRetrievedEventArgs> leaderboardRetrievedHandler;
    Runtime::EventCallback<Core::Online::PlayFabLoginResultEventArgs> loginResultHandler;
    bool subscribedToLeaderboards = false;
    bool subscribedToLogins = false;
    bool hasLeaderboard = false;
};

} // namespace Quorvel::Game::Tessik::Scenes
