#pragma once

#include "runtime/log/LogSink.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace Runtime
{

struct LogEntry
{
    LogLevel level;
    std::string message;

    bool operator==(const LogEntry&) const = default;
};

// Records every entry while it lives, in place of the previous sink (restored on destruction). Meant
// for tests: construct one, run the code, then look at Entries().
class LogCapture final : public LogSink
{
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view message) override;

    std::vector<LogEntry> Entries() const;
    std::size_t Count(LogLevel level) const;
    // True when some entry of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
    LogSink* previous;
};

} // namespace Runtime
