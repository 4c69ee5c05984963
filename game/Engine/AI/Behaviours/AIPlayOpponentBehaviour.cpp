/*
 * Plays a computer seat at a chosen difficulty through one opponent object created in Awake. Each
 * turn start launches a routine that waits out a late phase switch, snapshots the board, asks the
 * opponent for a move and presses the piece. Hard gets its move from a worker while the routine
 * checks once per frame; the other levels choose within the frame. The point is pressed later,
 * when the selection event finds the stored target.
 */
#include "game/Engine/AI/Behaviours/AIPlayOpponentBehaviour.h"

#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"
#include "game/Engine/AI/Play/PlayOpponents.h"
#include "game/Engine/AI/Play/PlayPosition.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/LiveBoardRules.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

void AIPlayOpponentBehaviour::Awake()
{
    AttachToController(playerController.Get());
    auto geometry = BoardGeometry::Current();
    if (!geometry)
    {
        throw std::logic_error("AIPlayOpponentBehaviour.Awake - no board geometry is published");
    }
    const GameSettings& settings = GameSettingsManager::Required().Settings();
    // The difficulty is read here to create the opponent and again in each turn to decide where it
    // runs, so it must be set before Awake and stay unchanged afterwards. A fresh random seed is
    // drawn for each seat.
    opponent = MakePlayOpponent(difficulty, std::move(geometry), settings.GamePiecesPerPlayer(),
                                settings.WinRowCount(), aiSettings, std::random_device{}());
    turnStartedEventToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->TurnStartedEvent, this,
                                                 &AIPlayOpponentBehaviour::HandleTurnStarted);
    selectedEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->GamePieceSelectedEvent,
                                                 this, &AIPlayOpponentBehaviour::HandleSelected);
    inputMouseDownEventsArgs.emplace(this, playerController);
}

// A Hard search can still be running on a worker when the seat goes away, so the opponent is told
// before the base class tears down. The pointer is still null if Awake threw before creating the
// opponent.
void AIPlayOpponentBehaviour::OnDestroy()
{
    if (opponent)
    {
        opponent->Abandon();
    }
    BehaviourBase::OnDestroy();
}

void AIPlayOpponentBehaviour::HandleTurnStarted(Runtime::EventSender, PlayerTurnStartedEventArgs&)
{
    PlayTurn();
}

void AIPlayOpponentBehaviour::PlayTurn()
{
    StartRoutine(PlayTurnRoutine());
}

Runtime::Routine AIPlayOpponentBehaviour::PlayTurnRoutine()
{
    // The last placement can start a turn a frame or two before the behaviour tree's switch to the
    // on-board phase; a slide pressed before it would be judged as a placement.
    while (LiveBoardRules::AreAllGamePiecesDeployed() &&
           dynamic_cast<const GamePhaseDeploy*>(GameplayManager::Required().Phase()) != nullptr)
    {
        co_await Runtime::NextFrame{};
    }
    // The snapshot outlives the search below, so the piece and target indices of the move are
    // resolved against the same board the opponent was given.
    const AISceneSnapshot board = AISceneSnapshot::Take(*playerController);
    const PlayPosition position = PlayPosition::FromSnapshot(board.Snapshot());
    std::optional<PlayMove> move;
    // The job captures copies of the opponent pointer and the position, not this behaviour, so the
    // worker reads no member while the main thread goes on.
    if (difficulty == AIDifficulty::Hard)
    {
        // Hard searches for up to its time-out: on a worker, looked at once per frame.
        const auto result = AIPublishedResult<PlayMove>::Start([chooser = opponent, position]
                                                               { return chooser->ChooseMove(position); });
        while (!result.Progress().IsFinished())
        {
            co_await Runtime::NextFrame{};
        }
        // Finished does not imply ready: a job that ends without a value gives an empty move, and
        // the routine then stops without pressing.
        move = result.IsReady() ? std::optional(result.Value()) : std::nullopt;
    }
    else
    {
        move = opponent->ChooseMove(position); // a table look-up or a scan of the legal moves
    }
    if (!move)
    {
        co_return; // no legal move: the turn runs out, as it would for a person
    }
    // The move's piece index counts within the AI's own pieces, so the player index is added here:
    // aiPlayer 1 with piece 2 is the third piece of the second player.
    if (PlayerPropsGamePieceController* piece = board.Piece({board.Snapshot().aiPlayer, move->piece}))
    {
        // Stored ahead of the press, because the selection that the press causes is what makes
        // HandleSelected read it.
        target = board.Tile(move->target);
        AISyntheticPress::OnGamePiece(this, *inputMouseDownEventsArgs, *playerController, *piece);
    }
}

void AIPlayOpponentBehaviour::HandleSelected(Runtime::EventSender, GamePieceSelectedEventArgs&)
{
    const LevelPropsTileData* tile = target;
    // Cleared before the point is pressed, so a repeated selection cannot press the same point
    // twice, and a selection with no move pending is ignored.
    target = nullptr;
    if (tile != nullptr)
    {
        AISyntheticPress::OnTile(this, *inputMouseDownEventsArgs, *playerController, *tile);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
