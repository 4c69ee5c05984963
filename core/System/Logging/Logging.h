#pragma once

#include <atomic>
#include <cstdint>
#include <fmt/format.h>
#include <source_location>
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

    // One entry of four lines: the (already formatted) message, then who logged it. The build
    // fills in the last three from the call site. A _logType outside the enumeration writes nothing.
    void Log(LogType _logType, std::string_view _message,
             std::string_view _caller = OperationName(std::source_location::current().function_name()),
             std::string_view _sourceFilePath = std::source_location::current().file_name(),
             std::int32_t _sourceLineNumber =
                 static_cast<std::int32_t>(std::source_location::current().line())) const;

    // "void A::B::Run(int)" gives "Run": the bare name of an operation, as the caller line shows it.
    static constexpr std::string_view OperationName(std::string_view _functionName)
    {
        std::string_view name = _functionName.substr(0, _functionName.find('('));
        std::size_t start = name.find_last_of(": ");
        return start == std::string_view::npos ? name : name.substr(start + 1);
    }

private:
    Logging() = default;

    static void Write(LogType _logType, const std::string& _entry);
};

} // namespace Quorvel::Core::CoreSystem
