/*
 * Passes sign-in events from the code that raises them to whoever subscribed, so neither side
 * needs to know the other. Each method hands its sender and arguments to its own event through one
 * shared helper.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Online
{

// The hub of the sign-in events. None of its raises logs.
class PlayFabController : public Engine::ControllerBaseSingleton<PlayFabController>
{
public:
    Runtime::Event<PlayFabLoginEventArgs> LoginEvent;
    Runtime::Event<PlayFabLoginResultEventArgs> LoginResultEvent;
    Runtime::Event<PlayFabUpdateDisplaynameAutoEventArgs> UpdateDisplaynameEvent;
    Runtime::Event<PlayFabErrorEventArgs> ErrorEvent;

    void Login(Runtime::EventSender _sender, PlayFabLoginEventArgs& _args)
    {
        RaiseIfHeard(LoginEvent, _sender, _args);
    }
    void LoginResult(Runtime::EventSender _sender, PlayFabLoginResultEventArgs& _args)
    {
        RaiseIfHeard(LoginResultEvent, _sender, _args);
    }
    void UpdateDisplayname(Runtime::EventSender _sender, PlayFabUpdateDisplaynameAutoEventArgs& _args)
    {
        RaiseIfHeard(UpdateDisplaynameEvent, _sender, _args);
    }
    void Error(Runtime::EventSender _sender, PlayFabErrorEventArgs& _args)
    {
        RaiseIfHeard(ErrorEvent, _sender, _args);
    }

private:
    // With no subscribers the event is not raised or kept, so a listener must subscribe before the
    // raise to receive it. The arguments go by reference: handlers see the caller's own object,
    // not a copy.
    template <class TArgs>
    static void RaiseIfHeard(Runtime::Event<TArgs>& _event, Runtime::EventSender _sender, TArgs& _args)
    {
        if (_event.HasSubscribers())
        {
            _event.Raise(_sender, _args);
        }
    }
};

} // namespace Quorvel::Core::Online
