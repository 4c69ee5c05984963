/*
 * Defines the contract for a player's online profile chain, in which a request for the profile or
 * the data is paired with an event for its answer. Listeners subscribe to the public events, and
 * senders go through the methods, which an implementation must supply.
 */
#pragma once

#include "core/Online/Profile/OnlinePlayerProfileEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Online
{

// The four events of one player's online profile chain: the requests and their answers.
class IOnlinePlayerProfileController
{
public:
    virtual ~IOnlinePlayerProfileController() = default;

    // The events live in the interface itself, so a listener needs no knowledge of the
    // implementing class.
    Runtime::Event<RetrieveOnlinePlayerProfileEventArgs> RetrieveOnlinePlayerProfileEvent;
    Runtime::Event<OnlinePlayerProfileRetrievedEventArgs> OnlinePlayerProfileRetrievedEvent;
    Runtime::Event<RetrieveOnlinePlayerDataEventArgs> RetrieveOnlinePlayerDataEvent;
    Runtime::Event<OnlinePlayerDataRetrievedEventArgs> OnlinePlayerDataRetrievedEvent;

    // Each method takes the argument type of the event that shares its name. Arguments are passed
    // by non-const reference, so they must be named objects, not temporaries.
    virtual void RetrieveOnlinePlayerProfile(Runtime::EventSender _sender,
                                             RetrieveOnlinePlayerProfileEventArgs& _args) = 0;
    virtual void OnlinePlayerProfileRetrieved(Runtime::EventSender _sender,
                                              OnlinePlayerProfileRetrievedEventArgs& _args) = 0;
    virtual void RetrieveOnlinePlayerData(Runtime::EventSender _sender,
                                          RetrieveOnlinePlayerDataEventArgs& _args) = 0;
    virtual void OnlinePlayerDataRetrieved(Runtime::EventSender _sender,
                                           OnlinePlayerDataRetrievedEventArgs& _args) = 0;
};

} // namespace Quorvel::Core::Online
