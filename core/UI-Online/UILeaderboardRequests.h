#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Profile/PlayerProfileRetrievedEventArgs.h"
#include "core/Online/Common/IsOnlineEventArgs.h"
#include "core/Online/Leaderboards/LeaderboardEventArgs.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/object/Ref.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quorvel::Core::UIOnline
{

class UIRetrieveLeaderboardEventArgs : public CoreSystem::EventArgs
{
};

// A leaderboard screen's hub: RetrieveLeaderboardEvent asks every request component of the screen to
// fetch its leaderboard.
class UILeaderboardController : public Engine::ControllerBase
{
public:
    Runtime::Event<UIRetrieveLeaderboardEventArgs> RetrieveLeaderboardEvent;

    void RetrieveLeaderboard(Runtime::EventSender _sender, UIRetrieveLeaderboardEventArgs& _args)
    {
        if (RetrieveLeaderboardEvent.HasSubscribers())
        {
            RetrieveLeaderboardEvent.Raise(_sender, _args);
        }
    }

protected:
    void Awake() override
    {
        ControllerBase::Awake();
        AlwaysUpdate(true);
    }
};

// Asks the screen for its leaderboards each time the local player profile has been retrieved.
class UILeaderboardBehaviour : public Engine::BehaviourBase
{
public:
    Runtime::Ref<UILeaderboardController> uiLeaderBoardController;

    void Init() override {}

protected:
    void Awake() override;

private:
    void HandlePlayerProfileRetrieved(Runtime::EventSender _sender,
                                      Engine::PlayerProfileRetrievedEventArgs& _args);

    Runtime::EventHandler<Engine::PlayerProfileRetrievedEventArgs>* playerProfileRetrievedEventHandlerToken =
        nullptr;
};

enum class LeadboardRetrievalState : std::int32_t
{
    Init = 0,
    Fetching = 1,
    Fetched = 2,
};

// One leaderboard of a screen: one request at a time, and a request made offline waits (the latest
// one) until the system is online.
class UIOnlineLeaderboardRetrieveLeaderboardBase : public Engine::BehaviourBase
{
public:
    Runtime::Ref<UILeaderboardController> uiLeaderboardController;
    std::string statsName;
    std::int32_t startPosition = 0;
    std::int32_t maxResultsCount = 10;
    bool pendingRequest = false;
    LeadboardRetrievalState RetrievalState = LeadboardRetrievalState::Init;

    void Init() override {}

    // The guard: whether the derived class may send now.
    virtual bool RetrieveLeaderboard();

protected:
    virtual void InitEventArgs() = 0;
    void Awake() override;

private:
    void HandleRetrieveLeaderboard(Runtime::EventSender _sender, UIRetrieveLeaderboardEventArgs& _args);
    void HandleLeaderboardRetrieved(Runtime::EventSender _sender,
                                    Online::LeaderboardRetrievedEventArgs& _args);
    void HandleIsOnline(Runtime::EventSender _sender, Online::IsOnlineEventArgs& _args);

    Runtime::EventHandler<UIRetrieveLeaderboardEventArgs>* retrieveLeaderboardEventHandlerToken = nullptr;
    Runtime::EventHandler<Online::LeaderboardRetrievedEventArgs>* leaderboardRetrievedEventHandlerToken =
        nullptr;
    Runtime::EventHandler<Online::IsOnlineEventArgs>* isOnlineEventHandlerToken = nullptr;
};

// A page of the ranking from startPosition, up to maxResultsCount rows.
class UIOnlineLeaderboardRetrieveLeaderboardBehaviour : public UIOnlineLeaderboardRetrieveLeaderboardBase
{
public:
    bool RetrieveLeaderboard() override;

protected:
    void InitEventArgs() override { RetrieveLeaderboardEventArgs.emplace(this); }

private:
    std::optional<Online::RetrieveLeaderboardEventArgs> RetrieveLeaderboardEventArgs;
};

// The rows of the ranking around the player.
class UIOnlineLeaderboardRetrieveLeaderboardAroundPlayerBehaviour
    : public UIOnlineLeaderboardRetrieveLeaderboardBase
{
public:
    bool RetrieveLeaderboard() override;

protected:
    void InitEventArgs() override { RetrieveLeaderboardAroundPlayerEventArgs.emplace(this); }

private:
    std::optional<Online::RetrieveLeaderboardAroundPlayerEventArgs> RetrieveLeaderboardAroundPlayerEventArgs;
};

} // namespace Quorvel::Core::UIOnline
