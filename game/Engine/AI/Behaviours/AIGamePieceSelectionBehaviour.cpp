#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"

#include "game/Engine/AI/AICancellationTimers.h"
#include "game/Engine/AI/AIGamePieceSelection.h"
#include "game/Engine/AI/AIPublishedResult.h"
#include "game/Engine/AI/Behaviours/AILiveBoard.h"
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

#include <chrono>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
std::chrono::milliseconds DecisionTimeout()
{
    return std::chrono::milliseconds(AISettingsManager::Required().Settings().timeout);
}
} // namespace

void AIGamePieceSelectionBehaviour::Awake()
{
    AttachToController(playerController.Get());
    turnStartedEventToken =
        &DeferedEventQueueManagerRef().Subscribe(*playerController, playerController->TurnStartedEvent, this,
                                                 &AIGamePieceSelectionBehaviour::HandleTurnStarted);
    InitEventArgs();
    InitSelectGamePieceAlogrithms();
}

void AIGamePieceSelectionBehaviour::InitEventArgs()
{
    inputMouseDownEventsArgs.emplace(this, playerController);
}

void AIGamePieceSelectionBehaviour::InitSelectGamePieceAlogrithms()
{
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
    PlayerMetaData& metaData = *playerController->MetaData();
    metaData.SelectedTile = nullptr;
    const AILiveBoard board = AILiveBoard::Take(*playerController);
    const AIBoardSnapshot& snapshot = board.Snapshot();
    const int spare = AIGamePieceSelection::FirstPieceWithoutTile(snapshot);
    if (spare < 0)
    {
        // Every piece is down: the turn started before the behaviour tree's switch to the on-board
        // phase, which comes within a frame or two. Choose again under the phase of the next frame.
        co_await Runtime::NextFrame{};
        SelectGamePiece();
        co_return;
    }
    PlayerPropsGamePieceController* piece = board.Piece({snapshot.aiPlayer, spare});
    if (piece == nullptr)
    {
        co_return;
    }
    const CancellationToken token;
    AICancellationTimers::CancelAfter(token, DecisionTimeout());
    const Runtime::Ref<PlayerPropsGamePieceController> chosen = piece;
    if (snapshot.PiecesWithoutTile() != 1)
    {
        _callback(*piece);
        co_return;
    }

    // The last piece of the deploy phase: look ahead at each opponent's first moves on the board.
    const auto start = std::chrono::steady_clock::now();
    const AIDecisionContext context = board.Context(AIMinMaxOnBoardPhaseBoardStatesManager::Required());
    std::vector<AIPieceRef> runningPieces;
    std::vector<BestMoves> lists; // keeps the candidates' trees alive until they are compared
    std::vector<BestMoveProperties> candidates;
    for (int player = 0; player < static_cast<int>(snapshot.players.size()); ++player)
    {
        if (player == snapshot.aiPlayer)
        {
            continue;
        }
        const std::vector<AIPieceRef> own = board.PiecesOf(player);
        runningPieces.insert(runningPieces.end(), own.begin(), own.end());
        const auto result = AIPublishedResult<BestMoves>::Start(
            [context, player, runningPieces, token]
            {
                return std::optional(
                    AIGamePieceSelection::GetBestMovesOnBoardPhase(context, player, runningPieces, token));
            });
        while (!result.IsReady() && !token.IsCancellationRequested())
        {
            co_await Runtime::NextFrame{};
        }
        if (result.IsReady())
        {
            lists.push_back(result.Value());
            candidates.insert(candidates.end(), lists.back().moves.begin(), lists.back().moves.end());
        }
    }
    if (const auto tile = AIGamePieceSelection::LookAheadTile(snapshot, candidates, context.values))
    {
        metaData.SelectedTile = board.Tile(*tile);
    }
    context.LogElapsed("SelectPieceDeployPhase", "Total AI move time is", start);
    if (chosen)
    {
        _callback(*chosen);
    }
}

Runtime::Routine AIGamePieceSelectionBehaviour::SelectPieceOnBoardPhase(PieceCallback _callback)
{
    const auto start = std::chrono::steady_clock::now();
    PlayerMetaData& metaData = *playerController->MetaData();
    metaData.SelectedTile = nullptr;
    const AILiveBoard board = AILiveBoard::Take(*playerController);
    const AIBoardSnapshot& snapshot = board.Snapshot();
    const AIDecisionContext context = board.Context(AIMinMaxOnBoardPhaseBoardStatesManager::Required());
    const CancellationToken token;
    AICancellationTimers::CancelAfter(token, DecisionTimeout());

    const auto result = AIPublishedResult<BestMoves>::Start(
        [context, pieces = board.PiecesOf(snapshot.aiPlayer), token]
        {
            return std::optional(AIGamePieceSelection::GetBestMovesOnBoardPhase(
                context, context.snapshot.aiPlayer, pieces, token));
        });
    while (!result.IsReady() && !token.IsCancellationRequested())
    {
        co_await Runtime::NextFrame{};
    }

    std::optional<AIGamePieceSelection::OnBoardMove> move;
    if (result.IsReady())
    {
        move = AIGamePieceSelection::ChooseOnBoardMove(snapshot, result.Value().moves, context.values);
        if (move)
        {
            context.LogElapsed("SelectPieceOnBoardPhase", "Total AI move time is", start);
        }
    }
    if (!move)
    {
        move = AIGamePieceSelection::RandomOnBoardMove(snapshot, random);
    }
    if (!move)
    {
        co_return;
    }
    // Without a free neighbour the piece is still pressed; the point routine then waits for its
    // time-out and presses on a random free point.
    metaData.SelectedTile = board.Tile(move->target);
    if (PlayerPropsGamePieceController* piece = board.Piece(move->piece))
    {
        _callback(*piece);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
