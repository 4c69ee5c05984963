/*
 * Passes gameplay events from those who detect them to those who react, so neither side needs to
 * know the other. Each method raises its matching event with the sender and arguments unchanged,
 * and the hub keeps no state of its own. Arguments travel by reference and deferred subscribers
 * read them later, so whoever raises an event must keep its arguments alive until then.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "game/Engine/Gameplay/GamePhaseChangedEventArgs.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowEventArgs.h"
#include "game/Engine/Input/IllegalMoveEventArgs.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "game/Engine/Players/GameplayTurnStartedEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Game::Tessik::Engine
{

// The gameplay event hub: phase changes, rows, turn starts and ends, illegal moves. Always updates, so
// its behaviours (win detection, board recording) keep running once the game has ended.
class GameplayController : public Core::Engine::ControllerBaseSingleton<GameplayController>
{
public:
    Runtime::Event<GamePhaseChangedEventArgs> GamePhaseChangedEvent;
    // Links win detection to the end of the game: GameplayGamePiecesInARowBehaviour raises it and
    // EndGameGamePiecesInARowBehaviour listens.
    Runtime::Event<GameplayGamePiecesInARowEventArgs> GamePiecesInARowEvent;
    // Win detection runs on this event, so a move is tested for a row only once its turn end is
    // raised.
    Runtime::Event<GameplayTurnEndedEventArgs> TurnEndedEvent;
    Runtime::Event<GameplayTurnStartedEventArgs> TurnStartedEvent;
    Runtime::Event<IllegalMoveEventArgs> IllegalMoveEvent;

    void GamePhaseChanged(Runtime::EventSender _sender, GamePhaseChangedEventArgs& _args)
    {
        GamePhaseChangedEvent.Raise(_sender, _args);
    }
    void GamePiecesInARow(Runtime::EventSender _sender, GameplayGamePiecesInARowEventArgs& _args)
    {
        GamePiecesInARowEvent.Raise(_sender, _args);
    }
    void TurnEnded(Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args)
    {
        TurnEndedEvent.Raise(_sender, _args);
    }
    void TurnStarted(Runtime::EventSender _sender, GameplayTurnStartedEventArgs& _args)
    {
        TurnStartedEvent.Raise(_sender, _args);
    }
    void IllegalMove(Runtime::EventSender _sender, IllegalMoveEventArgs& _args)
    {
        IllegalMoveEvent.Raise(_sender, _args);
    }
};

} // namespace Quorvel::Game::Tessik::Engine
