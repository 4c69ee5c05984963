/*
 * Turns the start of the computer's turn into a press on one of its pieces. Awake subscribes to
 * the turn event and fills a table that maps a phase's type to the method that builds its routine;
 * each turn start looks the current phase up there. Both phase methods meet in SelectPiece, which
 * stores the chosen destination in the player's metadata and then hands the piece to the callback
 * that presses it. A turn that begins with no phase, or with one the table lacks, does nothing.
 */
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"

#include "game/Engine/AI/AIComputerDecision.h"
#include "game/Engine/AI/AIGamePieceSelection.h"
#include "game/Engine/AI/AIMinMaxNodeArena.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/BoardGeometry.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

namespace Quorvel::Game::Tessik::Engine
{

void AIGamePieceSelectionBehaviour::Awake()
{
    AttachToController(playerController.Get());
    turnStartedEventToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->TurnStartedEvent, this,
                                                 &AIGamePieceSelectionBehaviour::HandleTurnStarted);
    InitEventArgs();
    InitSelectGamePieceAlogrithms();
    PrefaultTreeMemory();
}

void AIGamePieceSelectionBehaviour::PrefaultTreeMemory() const
{
    // Trees on boards above 3 x 3 grow to their byte cap; a 3 x 3 tree is a few MiB.
    const auto geometry = BoardGeometry::Current();
    // A 3 x 3 board has 9 cells and returns here, while a 4 x 4 board has 16 and goes on.
    if (geometry == nullptr || geometry->CellCount() <= 9)
    {
        return;
    }
    // The byte cap is copied into both lambdas, so the queued job holds no pointer to this
    // behaviour and reads none of its members.
    AIWorkerPool::Enqueue(
        [bytes = aiSettings.maxTreeBytes]
        { AIWorkerPool::RunInPool([bytes] { AIMinMaxNodeArena::PrefaultSpareChunks(bytes); }); });
}

void AIGamePieceSelectionBehaviour::InitEventArgs()
{
    inputMouseDownEventsArgs.emplace(this, playerController);
}

void AIGamePieceSelectionBehaviour::InitSelectGamePieceAlogrithms()
{
    // The key is the exact type: a class derived from GamePhaseDeploy would not be found under it
    // and needs an entry of its own.
    selectGamePieceAlgorithms[typeid(GamePhaseDeploy)] =
        &AIGamePieceSelectionBehaviour::SelectPieceDeployPhase;
    selectGamePieceAlgorithms[typeid(GamePhaseOnBoard)] =
        &AIGamePieceSelectionBehaviour::SelectPieceOnBoardPhase;
}

void AIGamePieceSelectionBehaviour::HandleTurnStarted(Runtime::EventSender, PlayerTurnStartedEventArgs&)
{
    SelectGamePiece();
}

void AIGamePieceSelectionBehaviour::SelectGamePiece()
{
    const IGamePhase* phase = GameplayManager::Required().Phase();
    if (phase == nullptr)
    {
        return;
    }
    // typeid on the dereferenced pointer gives the phase's dynamic type. It would throw
    // std::bad_typeid for a null pointer, which is why the check comes first.
    const auto algorithm = selectGamePieceAlgorithms.find(typeid(*phase));
    if (algorithm == selectGamePieceAlgorithms.end())
    {
        return;
    }
    StartRoutine((this->*algorithm->second)([this](PlayerPropsGamePieceController& _piece)
                                            { PressOnGamePiece(_piece); }));
}

void AIGamePieceSelectionBehaviour::PressOnGamePiece(PlayerPropsGamePieceController& _piece)
{
    AISyntheticPress::OnGamePiece(this, *inputMouseDownEventsArgs, *playerController, _piece);
}

Runtime::Routine AIGamePieceSelectionBehaviour::SelectPieceDeployPhase(PieceCallback _callback)
{
    return SelectPiece(true, std::move(_callback));
}

Runtime::Routine AIGamePieceSelectionBehaviour::SelectPieceOnBoardPhase(PieceCallback _callback)
{
    return SelectPiece(false, std::move(_callback));
}

// This is a plain function, not a coroutine: its body runs in full when called, so the snapshot
// shows the board of that moment and only the returned routine waits.
Runtime::Routine AIGamePieceSelectionBehaviour::SelectPiece(bool _deployPhase, PieceCallback _callback)
{
    // Clears the previous turn's destination, so none is left over if this selection is retried or
    // ends without a choice.
    playerController->MetaData()->SelectedTile = nullptr;
    const AISceneSnapshot board = AISceneSnapshot::Take(*playerController);
    if (_deployPhase && AIGamePieceSelection::FirstPieceWithoutTile(board.Snapshot()) < 0)
    {
        // Every piece is down: the turn started before the behaviour tree's switch to the on-board
        // phase, which comes within a frame or two.
        return SelectAgainNextFrame();
    }
    // The lambda keeps its own copy of the snapshot, so the indices in the choice are resolved
    // against the same board they were computed from, however many frames later.
    return AIComputerDecision::SelectPiece(
        board.Context(AIMinMaxOnBoardPhaseBoardStatesManager::Required()), _deployPhase,
        AIDecisionWaiter::NextFrame(), random,
        [this, board, callback = std::move(_callback)](const AIComputerDecision::PieceChoice& _choice)
        {
            // The tile is stored before the callback presses, so code that reacts to the selection
            // already finds it.
            playerController->MetaData()->SelectedTile = board.Tile(_choice.selectedTile);
            if (PlayerPropsGamePieceController* piece = board.Piece(_choice.piece))
            {
                callback(*piece);
            }
        });
}

// Goes back through SelectGamePiece so that the phase is looked up afresh. If the switch comes two
// frames late, the first retry still finds the deploy phase and queues another, and the second
// runs the on-board routine.
Runtime::Routine AIGamePieceSelectionBehaviour::SelectAgainNextFrame()
{
    co_await Runtime::NextFrame{};
    SelectGamePiece();
}

} // namespace Quorvel::Game::Tessik::Engine
