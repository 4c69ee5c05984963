/*
 * Answers the selection of the computer's piece with a press on a point. The handler finds the
 * method for the current phase, gives it a fresh snapshot and starts the routine it returns; that
 * routine later calls back with a cell, which becomes the press. Awake has to run first, because
 * it fills both the phase table and the argument object that the press dereferences.
 */
#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"

#include "game/Engine/AI/AIComputerDecision.h"
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

#include <chrono>

namespace Quorvel::Game::Tessik::Engine
{

void AITileSelectionBehaviour::Awake()
{
    AttachToController(playerController.Get());
    selectedEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->GamePieceSelectedEvent,
                                                 this, &AITileSelectionBehaviour::HandleSelected);
    InitEventArgs();
    InitSelectGamePieceAlogrithms();
}

void AITileSelectionBehaviour::InitEventArgs()
{
    inputMouseDownEventsArgs.emplace(this, playerController);
}

void AITileSelectionBehaviour::InitSelectGamePieceAlogrithms()
{
    // The lookup compares the phase's exact run-time type, so a class derived from one of these
    // phases needs its own entry.
    selectGameTileAlgorithms[typeid(GamePhaseDeploy)] = &AITileSelectionBehaviour::SelectTileDeployPhase;
    selectGameTileAlgorithms[typeid(GamePhaseOnBoard)] = &AITileSelectionBehaviour::SelectTileOnBoardPhase;
}

void AITileSelectionBehaviour::HandleSelected(Runtime::EventSender, GamePieceSelectedEventArgs&)
{
    SelectGameTile();
}

void AITileSelectionBehaviour::SelectGameTile()
{
    const IGamePhase* phase = GameplayManager::Required().Phase();
    const auto algorithm =
        phase == nullptr ? selectGameTileAlgorithms.end() : selectGameTileAlgorithms.find(typeid(*phase));
    // With no phase, or a phase without an entry, the selection ends without a press.
    if (algorithm == selectGameTileAlgorithms.end())
    {
        return;
    }
    // The temporary snapshot lives only to the end of this statement. The phase methods may take
    // it by reference because they are plain functions that build the routine at once, not
    // coroutines.
    StartRoutine((this->*algorithm->second)(AISceneSnapshot::Take(*playerController)));
}

Runtime::Routine AITileSelectionBehaviour::SelectTileDeployPhase(const AISceneSnapshot& _board)
{
    return SelectGameTile(AIMinMaxDeployPhaseBoardStatesManager::Required(), _board, true);
}

Runtime::Routine AITileSelectionBehaviour::SelectTileOnBoardPhase(const AISceneSnapshot& _board)
{
    return SelectGameTile(AIMinMaxOnBoardPhaseBoardStatesManager::Required(), _board, false);
}

Runtime::Routine
AITileSelectionBehaviour::SelectGameTile(const IAIMinMaxBoardStatesManager& _minMaxBoardStatesManager,
                                         const AISceneSnapshot& _board, bool _deployPhase)
{
    // The time-out is this behaviour's own, while the context carries the settings of
    // AISettingsManager.
    return AIComputerDecision::SelectTile(
        _board.Context(_minMaxBoardStatesManager), _deployPhase,
        _board.CellOf(playerController->MetaData()->SelectedTile),
        std::chrono::milliseconds(aiSettings.timeout), AIDecisionWaiter::NextFrame(), random,
        [this, board = _board](int _cell)
        {
            // The callback holds its own copy of the snapshot, since the one passed in does not
            // outlive the start of the routine. NotOnBoard gives a null tile and so no press.
            if (const LevelPropsTileData* tile = board.Tile(_cell))
            {
                AISyntheticPress::OnTile(this, *inputMouseDownEventsArgs, *playerController, *tile);
            }
        });
}

} // namespace Quorvel::Game::Tessik::Engine
