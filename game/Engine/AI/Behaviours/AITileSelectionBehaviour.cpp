#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"

#include "game/Engine/AI/AICancellationTimers.h"
#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/AITileSelection.h"
#include "game/Engine/AI/Behaviours/AILiveBoard.h"
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/LiveBoardRules.h"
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
    selectGameTileAlgorithms[typeid(GamePhaseDeploy)] = &AITileSelectionBehaviour::SelectTileDeployPhase;
    selectGameTileAlgorithms[typeid(GamePhaseOnBoard)] = &AITileSelectionBehaviour::SelectTileOnBoardPhase;
}

void AITileSelectionBehaviour::HandleSelected(Runtime::EventSender, GamePieceSelectedEventArgs&)
{
    StartRoutine(SelectGameTile());
}

Runtime::Routine AITileSelectionBehaviour::SelectGameTile()
{
    const CancellationToken token;
    AICancellationTimers::CancelAfter(token, std::chrono::milliseconds(aiSettings.timeout));
    const IGamePhase* phase = GameplayManager::Required().Phase();
    const auto algorithm =
        phase == nullptr ? selectGameTileAlgorithms.end() : selectGameTileAlgorithms.find(typeid(*phase));
    if (algorithm == selectGameTileAlgorithms.end())
    {
        co_return;
    }
    const AILiveBoard board = AILiveBoard::Take(*playerController);
    const auto result = AIPublishedResult<int>::Start((this->*algorithm->second)(board));
    while (!result.IsReady() && !token.IsCancellationRequested())
    {
        co_await Runtime::NextFrame{};
    }
    // A result the worker publishes after this point is dropped with the routine.
    const LevelPropsTileData* tile =
        result.IsReady() ? board.Tile(result.Value()) : LiveBoardRules::SelectRandomFreeTile();
    if (tile != nullptr)
    {
        AISyntheticPress::OnTile(this, *inputMouseDownEventsArgs, *playerController, *tile);
    }
}

AITileSelectionBehaviour::TileWork AITileSelectionBehaviour::SelectedTileWork(const AILiveBoard& _board) const
{
    const int selected = _board.CellOf(playerController->MetaData()->SelectedTile);
    return [selected]
    { return selected == AIBoardSnapshot::NotOnBoard ? std::nullopt : std::optional(selected); };
}

AITileSelectionBehaviour::TileWork AITileSelectionBehaviour::SelectTileDeployPhase(const AILiveBoard& _board)
{
    if (playerController->MetaData()->SelectedTile != nullptr)
    {
        return SelectedTileWork(_board);
    }
    return SelectGameTile(AIMinMaxDeployPhaseBoardStatesManager::Required(), _board);
}

AITileSelectionBehaviour::TileWork AITileSelectionBehaviour::SelectTileOnBoardPhase(const AILiveBoard& _board)
{
    return SelectedTileWork(_board);
}

AITileSelectionBehaviour::TileWork
AITileSelectionBehaviour::SelectGameTile(const IAIMinMaxBoardStatesManager& _minMaxBoardStatesManager,
                                         const AILiveBoard& _board)
{
    // The worker draws from a generator of its own: one that outlives its time-out must not
    // share the routine's.
    return [context = _board.Context(_minMaxBoardStatesManager), seed = random()]
    {
        std::mt19937 workerRandom(seed);
        return std::optional(AITileSelection::SelectGameTileDeployPhase(context, workerRandom));
    };
}

} // namespace Quorvel::Game::Tessik::Engine
