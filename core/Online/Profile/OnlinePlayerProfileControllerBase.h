/*
 * Carries the profile chain's four events between the manager and the service behaviours. The two
 * requests come from the manager and are taken up by the behaviours; the two answers go the other
 * way. The class keeps no player data and does not change the arguments, so subscribers see the
 * sender's own object.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Online/Profile/IOnlinePlayerProfileController.h"

namespace Quorvel::Core::Online
{

// Raises the profile chain's events, each only if anyone is subscribed, without logging.
template <class T>
class OnlinePlayerProfileControllerBase : public Engine::ControllerBaseSingleton<T>,
                                          public IOnlinePlayerProfileController
{
public:
    void RetrieveOnlinePlayerProfile(Runtime::EventSender _sender,
                                     RetrieveOnlinePlayerProfileEventArgs& _args) override
    {
        RaiseIfHeard(RetrieveOnlinePlayerProfileEvent, _sender, _args);
    }
    // Raised by the profile behaviour; the manager reacts by storing a copy and calling
    // RetrieveOnlinePlayerData.
    void OnlinePlayerProfileRetrieved(Runtime::EventSender _sender,
                                      OnlinePlayerProfileRetrievedEventArgs& _args) override
    {
        RaiseIfHeard(OnlinePlayerProfileRetrievedEvent, _sender, _args);
    }
    void RetrieveOnlinePlayerData(Runtime::EventSender _sender,
                                  RetrieveOnlinePlayerDataEventArgs& _args) override
    {
        RaiseIfHeard(RetrieveOnlinePlayerDataEvent, _sender, _args);
    }
    // Last step of the chain: the manager turns this answer into the local profile.
    void OnlinePlayerDataRetrieved(Runtime::EventSender _sender,
                                   OnlinePlayerDataRetrievedEventArgs& _args) override
    {
        RaiseIfHeard(OnlinePlayerDataRetrievedEvent, _sender, _args);
    }

private:
    // TArgs is deduced from both the event and the arguments, so pairing an event with the wrong
    // argument type does not compile.
    template <class TArgs>
    static void RaiseIfHeard(Runtime::Event<TArgs>& _event, Runtime::EventSender _sender, TArgs& _args)
    {
        if (_event.HasSubscribers())
        {
            _event.Raise(_sender, _args);
        }
    }
};

// Player one's online profile chain.
class PlayerOneOnlineProfileController
    : public OnlinePlayerProfileControllerBase<PlayerOneOnlineProfileController>
{
};

} // namespace Quorvel::Core::Online
