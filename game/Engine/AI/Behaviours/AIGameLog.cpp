/*
 * Builds the callable that passes timing lines to the game's logger, which it looks up afresh for
 * each line.
 */
#include "game/Engine/AI/Behaviours/AIGameLog.h"

#include "core/System/Logging/Logging.h"

namespace Quorvel::Game::Tessik::Engine
{

AITimingLog AIGameLog()
{
    return [](std::string_view _caller, std::string_view _message)
    {
        using Core::CoreSystem::Logging;
        const Logging* log = Logging::Instance();
        if (log == nullptr)
        {
            return;
        }
        if (_caller.empty())
        {
            // Passed as an argument, so braces in the message aren't read as placeholders.
            log->Log("{0}", _message);
        }
        else
        {
            log->Log(Logging::LogType::Info, _message, _caller);
        }
    };
}

} // namespace Quorvel::Game::Tessik::Engine
