#pragma once

#include "runtime/log/LogSink.h"

namespace Runtime
{

// Information to stdout, warnings and errors to stderr, one line per entry. stdio locks each call, so
// entries from several threads do not interleave.
class ConsoleLogSink final : public LogSink
{
public:
    void Write(LogLevel level, std::string_view message) override;
};

} // namespace Runtime
