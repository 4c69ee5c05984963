#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/LiveBoardRules.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "tests/scenes/ComputerPlayerFixture.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Engine::AIMinMaxBoardGameStateNode;

class ComputerPlayerTest : public ComputerPlayerFixture
{
};

TEST_F(ComputerPlayerTest, TheComputerScenesSeatTheComputerAsPlayerTwo)
{
    for (const char* scene : {"Computer3x3", "Computer5x5"})
    {
        SCOPED_TRACE(scene);
        world.Scenes().LoadScene(scene);
        world.Scenes().ApplyPendingLoad();
        Frames(1);

        auto* computer = Engine::PlayerAIManager::Instance();
        ASSERT_NE(computer, nullptr);
        EXPECT_EQ(computer->ID(), -1);
        EXPECT_EQ(Engine::PlayerOneManager::Instance()->ID(), 1);
        Engine::PlayerController& seat = Player(1);
        EXPECT_EQ(computer->GetController(), &seat);
        EXPECT_EQ(seat.MetaData()->PlayerName(), "Computer");
        EXPECT_EQ(seat.MetaData()->GamePieces.size(), Player(0).MetaData()->GamePieces.size());
        EXPECT_EQ(seat.Owner().GetComponent<Engine::PlayerInputManager>(), nullptr)
            << "no mouse plays for it";
        EXPECT_NE(seat.Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>(), nullptr);
        EXPECT_NE(seat.Owner().GetComponent<Engine::AITileSelectionBehaviour>(), nullptr);
        EXPECT_NE(Player(0).Owner().GetComponent<Engine::PlayerInputManager>(), nullptr);
        const Engine::AISettings& settings = Engine::AISettingsManager::Instance()->Settings();
        EXPECT_EQ(settings.minMaxDepth, 20);
        EXPECT_EQ(settings.timeout, 10000);
    }
}

// A person places on the first free point each turn; the computer answers every turn with a legal
// placement through the same presses, until every piece is down or a row decides the round. Only
// its last placement looks ahead into the on-board phase, and only that one logs the total time.
TEST_F(ComputerPlayerTest, TheComputerAnswersEveryPlacementWithALegalPress)
{
    StartComputer(Computer(ThreeByThree()));
    Engine::PlayerController& person = Player(0);
    Engine::PlayerController& computer = Player(1);
    int computerPlacements = 0;
    while (!GameEnded() && PiecesOnBoard(computer) < 3)
    {
        ASSERT_EQ(ActivePlayer(), &person);
        for (const Engine::LevelPropsTileData* tile : Engine::LevelPropsTilesManager::Instance()->TileList())
        {
            if (tile->GamePiece() == nullptr)
            {
                Place(tile->CellPosition());
                break;
            }
        }
        if (GameEnded())
            break;
        ASSERT_TRUE(AwaitComputerMove()) << "the computer did not end its turn";
        if (PiecesOnBoard(computer) == computerPlacements)
        {
            // The person's row is detected a few frames after the turn has passed.
            ASSERT_TRUE(GameEnded());
            break;
        }
        ++computerPlacements;
        EXPECT_EQ(PiecesOnBoard(computer), computerPlacements);
        EXPECT_EQ(Logged("SelectPieceDeployPhase"), computerPlacements == 3)
            << "after placement " << computerPlacements;
    }
    EXPECT_TRUE(illegalMoves.empty());
    EXPECT_TRUE(Logged("AITileSelectionBehaviour.SelectTileDeployPhase - Total AI move time is"));
    EXPECT_TRUE(Logged("AIMinMaxBoardGameStateNode Instance Count = "));
}

TEST_F(ComputerPlayerTest, TheComputersFirstPlacementOfTheGameIsARandomPointWithoutATree)
{
    VersusSceneSettings versus = ThreeByThree();
    versus.startingPlayerIndex = 1;
    Engine::AIWorkerPool::WaitIdle();
    const std::int32_t nodesBefore = AIMinMaxBoardGameStateNode::InstanceCount();
    StartComputer(Computer(versus));
    ASSERT_EQ(ActivePlayer(), &Player(1));

    ASSERT_TRUE(AwaitComputerMove());
    EXPECT_EQ(PiecesOnBoard(Player(1)), 1);
    EXPECT_EQ(ActivePlayer(), &Player(0));
    EXPECT_EQ(AIMinMaxBoardGameStateNode::InstanceCount(), nodesBefore);
    EXPECT_FALSE(Logged("Generate board execution time is"));
}

// A time-out of 0: the flag is set before any worker can publish, so the deploy search never gets
// to its answer and the point routine presses a random free point instead.
TEST_F(ComputerPlayerTest, ADeploySearchCutShortByTheTimeOutFallsBackToARandomFreePoint)
{
    StartComputer(Computer(FiveByFive(), 0));
    Place({2, -2});
    ASSERT_TRUE(AwaitComputerMove());
    EXPECT_EQ(PiecesOnBoard(Player(1)), 1);
    EXPECT_EQ(ActivePlayer(), &Player(0));
    EXPECT_TRUE(illegalMoves.empty());
    EXPECT_FALSE(Logged("Get best move execution time is")) << "a search found its flag set";
}

// The position the plain engine's look-ahead test found by random deploys on 5 x 5: the computer's
// last spare piece goes where the opponent's line would end in a win, with no deploy search.
TEST_F(ComputerPlayerTest, TheLastSparePieceBlocksTheLineTheLookAheadFinds)
{
    StartVersus(FiveByFive());
    const auto geometry = Engine::BoardGeometry::Current();
    for (int cell : {16, 1, 12, 10, 22, 5, 4, 23, 20})
        Place(geometry->CellAt(cell));
    ASSERT_FALSE(GameEnded());
    ASSERT_EQ(ActivePlayer(), &Player(1));

    Engine::AISettings settings;
    settings.timeout = 60000; // never reached: only the look-ahead's point is under test
    HandSeatToComputer(world, Player(1), settings);
    // The seat's set-up work on the pool (the tree memory's pre-fault and the look-ahead's states)
    // finishes first: on two cores it is still running when the decision would start.
    Engine::AIWorkerPool::WaitIdle();
    Player(1).Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>()->SelectGamePiece();
    ASSERT_TRUE(AwaitComputerMove(60.0));

    // Three points share the deciding value, and points of equal value keep the order in which their
    // parallel searches finished: the last piece goes to any of them (6 only on a busy machine).
    const auto* lastPiece = Player(1).MetaData()->GamePieces[4].Get();
    int placedAt = -1;
    for (int cell = 0; cell < 25; ++cell)
        if (Point(geometry->CellAt(cell)).GamePiece() == lastPiece)
            placedAt = cell;
    EXPECT_TRUE(placedAt == 21 || placedAt == 17 || placedAt == 6) << "placed at " << placedAt;
    EXPECT_TRUE(Logged("SelectPieceDeployPhase"));
    EXPECT_FALSE(Logged("SelectGameTile")) << "the blocked point needs no deploy search";
}

// Both seats handed to the computer in a running round, as --autoplay does: its presses carry the
// round through the placements and on into sliding pieces, or to a row.
TEST_F(ComputerPlayerTest, TwoComputerSeatsPlayOnIntoTheOnBoardPhase)
{
    StartVersus(ThreeByThree());
    Engine::AISettings settings;
    settings.timeout = 300;
    settings.maxTreeBytes = std::int64_t{96} << 20;
    ASSERT_EQ(HandHumanSeatsToComputer(world, settings), 2);
    // The first turn started before the seats changed hands.
    ActivePlayer()->Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>()->SelectGamePiece();

    const auto moves = [&]
    { return Player(0).MetaData()->PlayerMoves.size() + Player(1).MetaData()->PlayerMoves.size(); };
    ASSERT_TRUE(RunFor([&] { return GameEnded() || moves() >= 8; })) << "stuck after " << moves() << " moves";
    if (!GameEnded())
    {
        EXPECT_TRUE(Engine::LiveBoardRules::AreAllGamePiecesDeployed());
        EXPECT_TRUE(illegalMoves.empty());
    }
}

// The starter's on-board turn with one piece a slide away from a row: the computer picks that piece
// up and presses the point that completes the left column.
TEST_F(ComputerPlayerTest, OnTheBoardTheStarterSlidesStraightIntoItsRow)
{
    StartVersus(ThreeByThree());
    // Player one: (0,0), (0,-2), (1,-1); player two: (2,0), (2,-2), (1,0).
    for (Cell cell : {Cell{0, 0}, Cell{2, 0}, Cell{0, -2}, Cell{2, -2}, Cell{1, -1}, Cell{1, 0}})
        Place(cell);
    ASSERT_FALSE(GameEnded());
    ASSERT_TRUE(RunFor(
        []
        {
            return dynamic_cast<const Engine::GamePhaseOnBoard*>(
                       Engine::GameplayManager::Instance()->Phase()) != nullptr;
        }));
    Engine::PlayerPropsGamePieceController& slider = PieceOn({1, -1});
    HandSeatToComputer(world, Player(0), Engine::AISettings{});
    Player(0).Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>()->SelectGamePiece();

    ASSERT_TRUE(RunFor([&] { return GameEnded(); }));
    const auto* row = dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(endReason.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Player.Get(), &Player(0));
    EXPECT_EQ(row->RowType, Engine::GamePiecesInARowType::Vertical);
    EXPECT_EQ(Point({0, -1}).GamePiece(), &slider);
    EXPECT_TRUE(Logged("SelectPieceOnBoardPhase"));
    EXPECT_TRUE(illegalMoves.empty());
}

// The deploy manager on a board with one free point and no row: scored, two children (one per
// colour), two nodes built, also when the flag is set before the call (a loop that breaks at once
// still does its first iteration).
TEST_F(ComputerPlayerTest, TheDeployManagerBuildsBothColoursOnTheLastFreePoint)
{
    StartComputer(Computer(ThreeByThree()));
    auto& manager = *Engine::AIMinMaxDeployPhaseBoardStatesManager::Instance();
    const auto geometry = Engine::BoardGeometry::Current();
    using Engine::GamePieceColor;
    // G G R / R R G / G R . in rows y = 0, -1, -2, read (x, y); only (0, 0) is free, as the first
    // candidate of both loops.
    const std::vector<std::tuple<int, int, GamePieceColor>> pieces{
        {2, -2, GamePieceColor::Green}, {1, -2, GamePieceColor::Red}, {0, -2, GamePieceColor::Green},
        {2, -1, GamePieceColor::Green}, {1, -1, GamePieceColor::Red}, {0, -1, GamePieceColor::Red},
        {2, 0, GamePieceColor::Red},    {1, 0, GamePieceColor::Green}};
    Engine::AIBoardState board;
    for (const auto& [x, y, color] : pieces)
        board = board.With(geometry->IndexOf({x, y, 0}), color);

    for (bool cancelledBefore : {false, true})
    {
        SCOPED_TRACE(cancelledBefore ? "flag set before the call" : "flag never set");
        Engine::AIWorkerPool::WaitIdle();
        Engine::AIMinMaxNodeArena arena;
        Engine::CancellationToken token;
        if (cancelledBefore)
            token.Cancel();
        auto* root = arena.New(nullptr, manager.NeutralValue(), {0, GamePieceColor::Green}, board);
        const std::int32_t before = AIMinMaxBoardGameStateNode::InstanceCount();
        manager.GenerateStates(arena, root, root->cell, GamePieceColor::Green, 1, 1, token);

        EXPECT_EQ(AIMinMaxBoardGameStateNode::InstanceCount() - before, 2);
        EXPECT_EQ(root->value, manager.MaximizerAlignedValue()) << "both hold two in a row; Green's counts";
        ASSERT_EQ(root->nextMoves.Count(), 2);
        const AIMinMaxBoardGameStateNode* first = root->nextMoves.Front();
        EXPECT_EQ(first->cell.gamePieceColor, GamePieceColor::Green);
        EXPECT_EQ(first->NextSibling()->cell.gamePieceColor, GamePieceColor::Red);
        EXPECT_EQ(first->cell.cellIndex, geometry->IndexOf({0, 0, 0}));
        EXPECT_EQ(first->NextSibling()->cell.cellIndex, first->cell.cellIndex);
    }
}

// The full pre-generation: one root per point with Green on it, counted from 0; the scene's node cap
// keeps it short.
TEST_F(ComputerPlayerTest, ThePreGenerationHoldsOneDeployTreePerFirstPlacement)
{
    StartComputer(Computer(ThreeByThree()));
    auto& manager = *Engine::AIMinMaxDeployPhaseBoardStatesManager::Instance();
    Engine::AIWorkerPool::WaitIdle();
    manager.GenerateStates();

    const auto geometry = Engine::BoardGeometry::Current();
    std::vector<int> points;
    for (const AIMinMaxBoardGameStateNode* root : manager.BoardStates())
    {
        EXPECT_EQ(root->parent, nullptr);
        EXPECT_EQ(root->cell.gamePieceColor, Engine::GamePieceColor::Green);
        EXPECT_EQ(root->boardState.green, 1u << root->cell.cellIndex);
        EXPECT_EQ(root->boardState.red, 0u);
        points.push_back(root->cell.cellIndex);
    }
    std::ranges::sort(points);
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(AIMinMaxBoardGameStateNode::InstanceCount(), 9) << "counted from 0: the roots and their trees";
    EXPECT_TRUE(Logged("AIMinMaxDeployPhaseBoardStates.GenerateStates execution time is : Milliseconds ["));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
