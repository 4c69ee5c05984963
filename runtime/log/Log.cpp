/*
 * Routes entries from any thread to one atomically swapped sink pointer.
 */
#include "runtime/log/Log.h"

#include "runtime/log/ConsoleLogSink.h"

#include <atomic>

namespace Runtime
{

namespace
{

ConsoleLogSink console;
std::atomic<LogSink*> currentSink{&console};

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    currentSink.load(std::memory_order_acquire)->Write(level, message);
}

LogSink* Log::SetSink(LogSink* sink)
{
    // The pointer is never null, so Write needs no check; the console is reported as nullptr.
    LogSink* previous = currentSink.exchange(sink != nullptr ? sink : &console, std::memory_order_acq_rel);
    return previous == &console ? nullptr : previous;
}

} // namespace Runtime
