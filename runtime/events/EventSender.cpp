/*
 * Gives the class name of an event's sender as text.
 */
#include "runtime/events/EventSender.h"

#include "runtime/object/ClassName.h"

namespace Runtime
{

std::string EventSender::ClassName() const
{
    return type == nullptr ? std::string() : Runtime::ClassName(*type);
}

} // namespace Runtime
