#pragma once

#include "runtime/log/LogLevel.h"
#include "runtime/log/LogSink.h"

#include <string_view>

namespace Runtime
{

// The engine's log: one process-wide sink, the console unless something else is installed. Entries are
// written as given; no time stamp or level word is added (the console marks warnings and errors).
class Log
{
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Installs a sink and returns the previous one; nullptr puts the console back. The caller keeps the
    // sink alive while it is installed.
    static LogSink* SetSink(LogSink* sink);
};

} // namespace Runtime
