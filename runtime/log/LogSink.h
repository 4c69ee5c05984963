#pragma once

#include "runtime/log/LogLevel.h"

#include <string_view>

namespace Runtime
{

// Where log entries end up. Write may be called from any thread (the computer opponent logs from its
// workers), so an implementation that keeps state guards it itself.
class LogSink
{
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

} // namespace Runtime
