/*
 * Scores a single game for one player: the stat is marked not ready on waking, and the end of the
 * game sets it to 1 or 0 and then marks it ready.
 */
#include "game/Engine/Game/Session/StatCurrentGameWin.h"

#include "core/Engine/GameState/GameStateController.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"

namespace Quorvel::Game::Tessik::Engine
{

void StatCurrentGameWin::Awake()
{
    StatKind::Awake();
    IsReady(false);
    if (auto* controller = Core::Engine::GameStateController::Instance())
    {
        gameStateEndedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *controller, controller->GameStateEndedEvent, this, &StatCurrentGameWin::HandleGameStateEnded);
    }
}

void StatCurrentGameWin::HandleGameStateEnded(Runtime::EventSender,
                                              Core::Engine::GameStateEndedEventArgs& _args)
{
    const auto* endGame = dynamic_cast<const EndGameBase*>(_args.EndGame().get());
    // An ending that isn't an EndGameBase gives 0. The value is set first, so the stat doesn't
    // turn ready with an outdated number.
    Value(endGame && endGame->Player == playerController ? 1 : 0);
    IsReady(true);
}

} // namespace Quorvel::Game::Tessik::Engine
