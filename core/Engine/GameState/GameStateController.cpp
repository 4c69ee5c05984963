/*
 * Relays the two game-state announcements, a change and an end, to their subscribers. Both methods
 * work alike: they log the sender if a logger exists, then raise their event with the caller's
 * sender and arguments. Neither stores any state.
 */
#include "core/Engine/GameState/GameStateController.h"

#include "core/System/Logging/Logging.h"

namespace Quorvel::Core::Engine
{

using CoreSystem::Logging;

void GameStateController::GameStateChanged(Runtime::EventSender _sender, GameStateChangedEventArgs& _args)
{
    if (auto* log = Logging::Instance())
        log->Log("{0}.GameStateChanged fired by: {1}", ClassName(), _sender.ClassName());
    if (GameStateChangedEvent.HasSubscribers())
        GameStateChangedEvent.Raise(_sender, _args);
}

void GameStateController::GameStateEnded(Runtime::EventSender _sender, GameStateEndedEventArgs& _args)
{
    if (auto* log = Logging::Instance())
        log->Log("{0}.GameStateEnded fired by: {1}", ClassName(), _sender.ClassName());
    if (GameStateEndedEvent.HasSubscribers())
        GameStateEndedEvent.Raise(_sender, _args);
}

} // namespace Quorvel::Core::Engine
