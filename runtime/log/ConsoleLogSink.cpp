/*
 * Prints each log entry as one line, picking the stream and prefix by level.
 */
#include "runtime/log/ConsoleLogSink.h"

#include <cstdio>

namespace Runtime
{

void ConsoleLogSink::Write(LogLevel level, std::string_view message)
{
    switch (level)
    {
    case LogLevel::Info:
        // A string_view need not end in a null character, so the length is passed as the
        // precision.
        std::fprintf(stdout, "%.*s\n", static_cast<int>(message.size()), message.data());
        break;
    case LogLevel::Warning:
        std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
        break;
    case LogLevel::Error:
        std::fprintf(stderr, "error: %.*s\n", static_cast<int>(message.size()), message.data());
        break;
    }
}

} // namespace Runtime
