#pragma once

#include "runtime/events/EventSender.h"

namespace Quorvel::Core::CoreSystem
{

// Any object seen through a pointer: its identity (the address of the whole object, whichever base
// it is seen through) and its run-time class. Owners and callers of reusable event arguments are
// kept this way, exactly as event senders are.
using ObjectReference = Runtime::EventSender;

} // namespace Quorvel::Core::CoreSystem
