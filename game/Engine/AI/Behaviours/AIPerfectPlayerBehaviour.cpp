/*
 * Plays a whole computer turn from a prebuilt move table, as two presses joined by an event. A
 * turn start launches a routine that waits for the right phase, snapshots the board, looks up a
 * move and presses its piece. The destination waits in target until the selection event arrives,
 * and HandleSelected then presses it.
 */
#include "game/Engine/AI/Behaviours/AIPerfectPlayerBehaviour.h"

#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"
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

void AIPerfectPlayerBehaviour::Awake()
{
    AttachToController(playerController.Get());
    auto geometry = BoardGeometry::Current();
    if (!geometry)
    {
        throw std::logic_error("AIPerfectPlayerBehaviour.Awake - no board geometry is published");
    }
    const GameSettings& settings = GameSettingsManager::Required().Settings();
    // Built before the subscriptions below, so no turn can reach the routine while the table is
    // null; if building throws, no handler has been registered.
    table = PerfectPlayer::Build(std::move(geometry), settings.GamePiecesPerPlayer(), settings.WinRowCount());
    turnStartedEventToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->TurnStartedEvent, this,
                                                 &AIPerfectPlayerBehaviour::HandleTurnStarted);
    selectedEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->GamePieceSelectedEvent,
                                                 this, &AIPerfectPlayerBehaviour::HandleSelected);
    inputMouseDownEventsArgs.emplace(this, playerController);
}

void AIPerfectPlayerBehaviour::HandleTurnStarted(Runtime::EventSender, PlayerTurnStartedEventArgs&)
{
    PlayTurn();
}

void AIPerfectPlayerBehaviour::PlayTurn()
{
    StartRoutine(PlayTurnRoutine());
}

// During normal placement some piece is still undeployed, so the loop is skipped at once. It waits
// only while all pieces are down and the phase is still the deploy phase, checking both again each
// frame.
Runtime::Routine AIPerfectPlayerBehaviour::PlayTurnRoutine()
{
    // The last placement can start a turn a frame or two before the behaviour tree's switch to the
    // on-board phase; a slide pressed before it would be judged as a placement.
    while (LiveBoardRules::AreAllGamePiecesDeployed() &&
           dynamic_cast<const GamePhaseDeploy*>(GameplayManager::Required().Phase()) != nullptr)
    {
        co_await Runtime::NextFrame{};
    }
    // Taken after the wait, so the move is chosen for the board as it stands when the piece is
    // pressed.
    const AISceneSnapshot board = AISceneSnapshot::Take(*playerController);
    const auto move = table->BestMove(PlayPosition::FromSnapshot(board.Snapshot()), random);
    if (!move)
    {
        co_return; // no legal move: the turn runs out, as it would for a person
    }
    if (PlayerPropsGamePieceController* piece = board.Piece({board.Snapshot().aiPlayer, move->piece}))
    {
        // Must be set before the press: if the selection were announced during it, HandleSelected
        // would find no target and the point would not be pressed.
        target = board.Tile(move->target);
        AISyntheticPress::OnGamePiece(this, *inputMouseDownEventsArgs, *playerController, *piece);
    }
}

void AIPerfectPlayerBehaviour::HandleSelected(Runtime::EventSender, GamePieceSelectedEventArgs&)
{
    // The target is taken and cleared before the press, so one chosen move presses one point. A
    // further selection event, even one raised by this press, finds null and does nothing.
    const LevelPropsTileData* tile = target;
    target = nullptr;
    if (tile != nullptr)
    {
        AISyntheticPress::OnTile(this, *inputMouseDownEventsArgs, *playerController, *tile);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
