/*
 * Plays scripted rounds through simulated placements and presses, then checks how they end, what
 * is recorded and which presses are refused. A test picks its settings, calls Start, and drives
 * the turns with Place, Move and PressAt. Place takes no player, so a list of cells alternates
 * between the two, beginning with Player(0). Frames and RunUntil let the game react before results
 * are read. Those results come from endReason, endings and illegalMoves on the fixture's side, and
 * from the engine's singletons for phase, state and board history.
 */
#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "tests/scenes/VersusRoundFixture.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Engine::GamePieceColor;
using Engine::GamePiecesInARowType;

class VersusRoundTest : public VersusRoundFixture
{
protected:
    // Six placements, no row: player one holds (0,0), (0,-2), (1,-1); player two (2,0), (2,-2), (1,0).
    // Player one can then complete the left column by sliding (1,-1) to (0,-1) along the middle row.
    void DeployWithoutRow()
    {
        // The order matters, as turns alternate: the first, third and fifth cells go to player
        // one. Each diagonal through (1,-1) is blocked by a corner of player two, (2,-2) on one
        // and (2,0) on the other, so the sixth placement still leaves the round open.
        for (Cell cell : {Cell{0, 0}, Cell{2, 0}, Cell{0, -2}, Cell{2, -2}, Cell{1, -1}, Cell{1, 0}})
        {
            Place(cell);
        }
    }

    void ExpectWonByRow(const Engine::PlayerController& _winner, GamePiecesInARowType _rowType) const
    {
        // While the round is still running endReason holds nothing, and the cast of a null pointer
        // gives null as well, so the next check covers both a missing ending and one of another
        // kind.
        const auto* row = dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(endReason.get());
        // A failed ASSERT leaves this helper but not the calling test, whose later checks still
        // run.
        ASSERT_NE(row, nullptr) << "the round ends by a row";
        EXPECT_EQ(row->Player.Get(), &_winner);
        EXPECT_EQ(row->RowType, _rowType);
    }

    const Engine::IGamePhase* Phase() const { return Engine::GameplayManager::Instance()->Phase(); }
    // Any other phase, and no phase at all, counts as not on board.
    bool InOnBoardPhase() const { return dynamic_cast<const Engine::GamePhaseOnBoard*>(Phase()) != nullptr; }
    Core::Engine::GameState State() const { return Core::Engine::GameStateManager::Instance()->State(); }
    const std::vector<Engine::LevelPropsBoardState>& BoardHistory() const
    {
        // Returned by reference, so the list seen is the live one: a caller that reads it again
        // after another turn sees the added board.
        return Engine::LevelPropsTileController::Instance()->MetaData()->BoardStates;
    }
    static GamePieceColor ColorAt(const Engine::LevelPropsBoardState& _board, Cell _cell)
    {
        // _cell must be one of the board's cells, because the search result is dereferenced
        // directly.
        const auto found = std::ranges::find_if(_board.tileStates, [&](const auto& _tile)
                                                { return _tile.cellPosition == _cell; });
        return found->gamePieceColor;
    }
};

TEST_F(VersusRoundTest, ARowCompletedWhilePlacingWinsInTheDeployPhase)
{
    Start(ThreeByThree());
    ASSERT_NE(dynamic_cast<const Engine::GamePhaseDeploy*>(Phase()), nullptr)
        << "the tree writes the deploy phase";
    ASSERT_EQ(ActivePlayer(), &Player(0));

    // Player one takes (0,0), (1,0) and (2,0), the top row, with the fifth placement. Player two
    // has placed two of three pieces by then, so the deploy phase cannot have ended by itself.
    for (Cell cell : {Cell{0, 0}, Cell{1, -1}, Cell{1, 0}, Cell{0, -2}, Cell{2, 0}})
    {
        Place(cell);
    }
    Frames(5);

    ExpectWonByRow(Player(0), GamePiecesInARowType::Horizontal);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(State(), Core::Engine::GameState::Ended);
    EXPECT_FALSE(InOnBoardPhase()) << "player two still has a spare piece";
}

TEST_F(VersusRoundTest, AfterEveryPieceIsPlacedAPieceSlidesAlongALineToWin)
{
    Start(ThreeByThree());
    DeployWithoutRow();
    ASSERT_FALSE(GameEnded());
    // The switch of phase is not immediate after the last placement, so the test allows it up to
    // five frames before it moves a piece.
    ASSERT_TRUE(RunUntil([&] { return InOnBoardPhase(); }, 5)) << "the tree switches to the on-board phase";
    ASSERT_EQ(ActivePlayer(), &Player(0)) << "the phase change starts no extra turn";

    // (0,0) to (1,-2) is no move along a line: reported, and the turn goes on.
    PressAt(PiecePosition(PieceOn({0, 0})));
    PressAt(PointPosition({1, -2}));
    ASSERT_EQ(illegalMoves.size(), 1u);
    EXPECT_EQ(illegalMoves[0].player, &Player(0));
    EXPECT_EQ(illegalMoves[0].piece, &PieceOn({0, 0}));
    EXPECT_EQ(illegalMoves[0].tile, &Point({1, -2}));
    EXPECT_EQ(illegalMoves[0].reason, Engine::IllegalMoveReason::NotConnected);
    EXPECT_EQ(ActivePlayer(), &Player(0));

    // The slide leaves player one on (0,0), (0,-1) and (0,-2), the whole left column. It also
    // shows that the refused move above did not use up the turn.
    Move(PieceOn({1, -1}), {0, -1});
    Frames(5);

    ExpectWonByRow(Player(0), GamePiecesInARowType::Vertical);
    EXPECT_EQ(Point({1, -1}).GamePiece(), nullptr) << "the old point is free again";
    // The winning move is in the history too: its last board has the vacated point in Black, the
    // colour of an empty point, and the new one in player one's Green.
    EXPECT_EQ(ColorAt(BoardHistory().back(), {1, -1}), GamePieceColor::Black);
    EXPECT_EQ(ColorAt(BoardHistory().back(), {0, -1}), GamePieceColor::Green);
}

TEST_F(VersusRoundTest, RecordsEveryMoveAndABoardAfterEveryTurn)
{
    Start(ThreeByThree());
    DeployWithoutRow();
    Frames(3);

    EXPECT_EQ(Player(0).MetaData()->PlayerMoves, (std::vector<Cell>{{0, 0}, {0, -2}, {1, -1}}));
    EXPECT_EQ(Player(1).MetaData()->PlayerMoves, (std::vector<Cell>{{2, 0}, {2, -2}, {1, 0}}));
    // Six placements give six boards, so the empty board before the first turn is not among them.
    ASSERT_EQ(BoardHistory().size(), 6u);
    const auto& first = BoardHistory().front().tileStates;
    // The first entry is the board after the first placement, with one point that is not Black.
    EXPECT_EQ(std::ranges::count_if(first, [](const auto& _t)
                                    { return _t.gamePieceColor != GamePieceColor::Black; }),
              1);
    EXPECT_EQ(ColorAt(BoardHistory().front(), {0, 0}), GamePieceColor::Green)
        << "the starting player is Green";
    EXPECT_EQ(ColorAt(BoardHistory().back(), {1, 0}), GamePieceColor::Red);
}

TEST_F(VersusRoundTest, ATurnThatRunsOutOfTimeGivesTheRoundToTheOpponent)
{
    VersusSceneSettings settings = ThreeByThree();
    settings.gameSettings.enablePlayerTurnTime = true;
    // The short turn time lets the clock run out well inside the 240 frames that the test waits
    // below.
    settings.gameSettings.playerTurnTime = 2;
    Start(settings);
    Place({1, -1}); // player two's turn starts with the full two seconds
    ASSERT_EQ(ActivePlayer(), &Player(1));

    ASSERT_TRUE(RunUntil([&] { return GameEnded(); }, 4 * 60));
    const auto* timeout = dynamic_cast<const Engine::EndGameTimedOutModel*>(endReason.get());
    ASSERT_NE(timeout, nullptr);
    EXPECT_TRUE(timeout->TimedOut);
    // Player in this model is the winner, not the one whose time ran out: player two was to move,
    // so it names player one.
    EXPECT_EQ(timeout->Player.Get(), &Player(0));
    EXPECT_EQ(ActivePlayer(), &Player(0)) << "the winner is the active player afterwards";
    // Another 180 frames give a count-down that kept running the chance to end the game a second
    // time.
    Frames(3 * 60);
    EXPECT_EQ(endings, 1) << "the count-down ends the game once";
}

TEST_F(VersusRoundTest, WithFewerPiecesThanARowNeedsOnlyTheClockEndsTheRound)
{
    VersusSceneSettings settings = ThreeByThree();
    // Two pieces each cannot fill a row of three, so neither placing nor sliding can decide this
    // round.
    settings.gameSettings.gamePiecesPerPlayer = 2;
    settings.gameSettings.enablePlayerTurnTime = true;
    settings.gameSettings.playerTurnTime = 2;
    Start(settings);
    for (Cell cell : {Cell{0, 0}, Cell{0, -1}, Cell{1, 0}, Cell{1, -1}})
    {
        Place(cell);
    }
    ASSERT_TRUE(RunUntil([&] { return InOnBoardPhase(); }, 5));
    // Player one goes from (0,0) and (1,0) to (0,0) and (2,0). This proves that the on-board phase
    // is played normally before the clock decides.
    Move(PieceOn({1, 0}), {2, 0});
    EXPECT_FALSE(dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(endReason.get()));

    ASSERT_TRUE(RunUntil([&] { return GameEnded(); }, 4 * 60));
    EXPECT_NE(dynamic_cast<const Engine::EndGameTimedOutModel*>(endReason.get()), nullptr);
}

TEST_F(VersusRoundTest, PressingAnOpponentsPointIsAnIllegalMoveWithPlayerPieceAndPoint)
{
    Start(ThreeByThree());
    Place({1, -1});
    // Player two is to move after the placement, so this spare piece belongs to the active player
    // and the first press selects it. The refusal then comes from the occupied point alone.
    Engine::PlayerPropsGamePieceController& piece = SparePiece(Player(1));
    PressAt(PiecePosition(piece));
    PressAt(PointPosition({1, -1}));

    ASSERT_EQ(illegalMoves.size(), 1u);
    EXPECT_EQ(illegalMoves[0].player, &Player(1));
    EXPECT_EQ(illegalMoves[0].piece, &piece);
    EXPECT_EQ(illegalMoves[0].tile, &Point({1, -1}));
    EXPECT_EQ(illegalMoves[0].reason, Engine::IllegalMoveReason::PointTaken);
    EXPECT_EQ(ActivePlayer(), &Player(1)) << "an illegal move ends no turn";
    // The piece has no tile, so the refused press did not deploy it.
    EXPECT_EQ(piece.MetaData()->TileData, nullptr);
}

TEST_F(VersusRoundTest, APressOutOfTurnIsIgnored)
{
    Start(ThreeByThree());
    ASSERT_EQ(ActivePlayer(), &Player(0));
    Engine::PlayerPropsGamePieceController& opponentsPiece = SparePiece(Player(1));

    PressAt(PiecePosition(opponentsPiece));
    PressAt(PointPosition({1, -1}));
    // A full 60 frames pass so that a delayed reaction to either press would show in the checks
    // below.
    Frames(60);

    EXPECT_FALSE(Player(1).MetaData()->SeletedPiece);
    EXPECT_FALSE(Player(0).MetaData()->SeletedPiece) << "player one pressed none of their own pieces";
    EXPECT_EQ(opponentsPiece.MetaData()->TileData, nullptr);
    EXPECT_EQ(Point({1, -1}).GamePiece(), nullptr);
    EXPECT_EQ(ActivePlayer(), &Player(0));
    // The press on the opponent's piece is dropped silently. The press on the point counts as
    // player one's, who has nothing selected, hence the reason NoPieceSelected.
    ASSERT_EQ(illegalMoves.size(), 1u) << "only the press on the point, which player one is told about";
    EXPECT_EQ(illegalMoves[0].player, &Player(0));
    EXPECT_EQ(illegalMoves[0].reason, Engine::IllegalMoveReason::NoPieceSelected);
}

TEST_F(VersusRoundTest, FiveByFiveSceneHasItsBoardAndPieces)
{
    VersusSceneSettings settings = VersusSettings(5, 5, 4, 1.5f);
    // Without the turn clock the round can end by a row alone, and the fixed starting player makes
    // the placements below fall to the intended seats.
    settings.gameSettings.enablePlayerTurnTime = false;
    settings.startingPlayerIndex = 0;
    Start(settings);

    EXPECT_EQ(Engine::LevelPropsTilesManager::Instance()->TileList().size(), 25u);
    EXPECT_EQ(Engine::LevelPropsTileLineManger::Instance()->Segments().size(), 12u);
    EXPECT_EQ(Player(0).MetaData()->GamePieces.size(), 5u);
    EXPECT_EQ(Player(1).MetaData()->GamePieces.size(), 5u);
    // Four in a row on the drawn middle row wins.
    for (Cell cell : {Cell{0, -2}, Cell{0, 0}, Cell{1, -2}, Cell{1, 0}, Cell{2, -2}, Cell{4, 0}, Cell{3, -2}})
    {
        Place(cell);
    }
    // Player one has (0,-2) to (3,-2) after the seventh placement, with one of five pieces still
    // spare. Player two's (0,0), (1,0) and (4,0) make no row.
    Frames(5);
    ExpectWonByRow(Player(0), GamePiecesInARowType::Horizontal);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
