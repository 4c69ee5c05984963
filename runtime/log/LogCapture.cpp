/*
 * Stands in as the log's sink and stores entries under a mutex, so threads can log while a test
 * reads.
 */
#include "runtime/log/LogCapture.h"

#include "runtime/log/Log.h"

#include <algorithm>

namespace Runtime
{

// previous is declared last, so the mutex and the list already exist when other threads can reach
// this sink.
LogCapture::LogCapture() : previous(Log::SetSink(this)) {}

LogCapture::~LogCapture()
{
    // Nested captures must end in reverse order, or an outdated sink is reinstalled.
    Log::SetSink(previous);
}

void LogCapture::Write(LogLevel level, std::string_view message)
{
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(message)});
}

std::vector<LogEntry> LogCapture::Entries() const
{
    // Returns a copy, which later writes cannot change.
    std::lock_guard lock(mutex);
    return entries;
}

std::size_t LogCapture::Count(LogLevel level) const
{
    std::lock_guard lock(mutex);
    return static_cast<std::size_t>(std::count_if(entries.begin(), entries.end(),
                                                  [level](const LogEntry& e) { return e.level == level; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e)
                       { return e.level == level && e.message.find(text) != std::string::npos; });
}

void LogCapture::Clear()
{
    std::lock_guard lock(mutex);
    entries.clear();
}

} // namespace Runtime
