/*
 * Logs an end-of-game announcement and passes it, sender and arguments unchanged, to the
 * subscribers of EndGameTriggeredEvent; with no subscribers, nothing is raised.
 */
#include "core/Engine/GameState/EndGameController.h"

#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Engine
{

void EndGameController::EndGameTriggered(Runtime::EventSender _sender, EndGameTriggeredEventArgs& _args)
{
    if (auto* log = CoreSystem::Logging::Instance())
        log->Log("{0}.EndGameTriggered fired by: {1}", ClassName(), _sender.ClassName());
    if (EndGameTriggeredEvent.HasSubscribers())
        EndGameTriggeredEvent.Raise(_sender, _args);
}

} // namespace Quorvel::Core::Engine
