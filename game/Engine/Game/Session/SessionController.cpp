/*
 * Logs the sender's class name, then passes the frame update on to the event's subscribers with
 * the same sender and arguments.
 */
#include "game/Engine/Game/Session/SessionController.h"

#include "core/System/Logging/Logging.h"

#include <fmt/format.h>

namespace Quorvel::Game::Tessik::Engine
{

using Core::CoreSystem::Logging;

void SessionController::FrameUpdate(Runtime::EventSender _sender, SessionFrameUpdatedEventArgs& _args)
{
    // Without a logging instance the message is skipped, but the event is still raised.
    if (auto* log = Logging::Instance())
    {
        log->Log(Logging::LogType::Info, fmt::format("FrameUpdate fired by: {0}", _sender.ClassName()),
                 "FrameUpdate", "Engine\\Game\\Session\\SessionController", 37);
    }
    if (FrameUpdateEvent.HasSubscribers())
    {
        FrameUpdateEvent.Raise(_sender, _args);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
