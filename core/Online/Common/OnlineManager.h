#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"
#include "runtime/events/EventHandler.h"

#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// Whether the system is online, for the whole run: false until a sign-in succeeds, then true for good.
// Put it first on the online root's object: a later scene's copy then removes the whole copied root
// before any other part of it is created.
class OnlineManager : public Engine::PersistentManagerSingleton<OnlineManager>
{
public:
    std::string defaultDisplayname = "nameless";
    bool showXboxProfile = false;
    bool showAds = false;

    bool IsOnline() const { return isOnline; }
    // The outcome of the latest sign-in attempt, for screens made after it; none before the first.
    std::optional<LoginResult> LastLoginResult() const { return lastLoginResult; }

protected:
    // Subscribes here rather than at creation: the PlayFabController sits below this object, so it is
    // created after it.
    void Start() override;

private:
    void HandleLoginResult(Runtime::EventSender _sender, PlayFabLoginResultEventArgs& _args);

    bool isOnline = false;
    std::optional<LoginResult> lastLoginResult;
    Runtime::EventHandler<PlayFabLoginResultEventArgs>* loginResultEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
