#pragma once

#include "runtime/events/EventSender.h"

namespace Runtime
{

// One subscriber of an Event<TArgs>. Events hold handlers by address and compare them by identity, so
// the subscriber keeps the handler object alive while it is subscribed; a deferred queue's token is
// such an object. The arguments are passed by reference: a raiser may reuse one arguments object.
template <class TArgs> class EventHandler
{
public:
    virtual ~EventHandler() = default;
    virtual void Invoke(EventSender sender, TArgs& args) = 0;
};

} // namespace Runtime
