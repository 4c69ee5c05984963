/*
 * Hands out the two logger entry points and passes finished entries to the engine's log at the
 * matching level. The two objects hold no state of their own; they differ only in whether the
 * switch can withhold them.
 */
#include "core/System/Logging/Logging.h"

#include "runtime/log/Log.h"

namespace Quorvel::Core::CoreSystem
{

Logging* Logging::Instance()
{
    static Logging instance;
    // The switch is read on every call, so a caller that keeps the pointer would go on logging
    // after logging is switched off.
    return EnableLogging ? &instance : nullptr;
}

Logging* Logging::Live()
{
    static Logging live;
    return &live;
}

void Logging::Log(LogType _logType, std::string_view _message, std::string_view _caller,
                  std::string_view _sourceFilePath, std::int32_t _sourceLineNumber) const
{
    // Checked before formatting, so an unknown type costs no string building.
    if (_logType != LogType::Info && _logType != LogType::Warn && _logType != LogType::Error)
        return;
    Write(_logType, fmt::format("{0} \n-Caller:{1}\n-FilePath:{2}\n-LineNumber:{3}", _message, _caller,
                                _sourceFilePath, _sourceLineNumber));
}

void Logging::Write(LogType _logType, const std::string& _entry)
{
    switch (_logType)
    {
    case LogType::Info:
        Runtime::Log::Info(_entry);
        break;
    case LogType::Warn:
        Runtime::Log::Warning(_entry);
        break;
    case LogType::Error:
        Runtime::Log::Error(_entry);
        break;
    }
}

} // namespace Quorvel::Core::CoreSystem
