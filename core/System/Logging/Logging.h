#pragma once

#include <atomic>
#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <utility>

namespace Quorvel::Core::CoreSystem
{

// The program's one logger, forwarding to the engine's log. Callers ask for an entry point
// first and skip building the message when there is none:
//     if (auto* log = Logging::Instance()) log->Log("{0}.Awake - ready", name);
// Messages use fmt's positional placeholders ({0}, {1}, ...), checked against the arguments
// when the call compiles.
class Logging
{
public:
    enum class LogType : std::int32_t
    {
        Info = 0,
        Warn = 1,
        Error = 2,
    };

    // Read from worker threads too (the computer opponent logs), hence atomic.
    static inline std::atomic<bool> EnableLogging{false};

    // The diagnostic entry point: null while logging is switched off.
    static Logging* Instance();
    // The always-on entry point, for messages every build must show.
    static Logging* Live();

    template <class... Args> void Log(fmt::format_string<Args...> _message, Args&&... _args) const
    {
        Write(LogType::Info, fmt::format(_message, std::forward<Args>(_args)...));
    }
    template <class... Args> void LogWarning(fmt::format_string<Args...> _message, Args&&... _args) const
    {
        Write(LogType::Warn, fmt::format(_message, std::forward<Args>(_args)...));
    }
    template <class... Args> void LogError(fmt::format_string<Args...> _message, Args&&... _args) const
    {
        Write(LogType::Error, fmt::format(_message, std::forward<Args>(_args)...));
    }

    // One entry of four lines: the (already formatted) message, then who logged it. The compiler
    // fills in the last three from the call site (the builtins std::source_location is made of; the
    // library type is missing from the clang and libstdc++ pair the fuzz build uses). A _logType
    // outside the enumeration writes nothing.
    void Log(LogType _logType, std::string_view _message, std::string_view _caller = __builtin_FUNCTION(),
             std::string_view _sourceFilePath = __builtin_FILE(),
             std::int32_t _sourceLineNumber = __builtin_LINE()) const;

private:
    Logging() = default;

    static void Write(LogType _logType, const std::string& _entry);
};

} // namespace Quorvel::Core::CoreSystem
