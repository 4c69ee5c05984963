#pragma once

namespace Runtime
{

// The engine log's three levels.
enum class LogLevel
{
    Info,
    Warning,
    Error,
};

} // namespace Runtime
