/*
 * Checks how single presses select pieces, choose targets and get refused on a 3 x 3 board.
 * Presses go through the fixture's simulated input, and the outcome is read from the player's
 * selection, the piece's and point's links to each other, the tints and the recorded illegal
 * moves. A move is not instant: the piece slides for some frames, and the turn passes only
 * afterwards. Several tests press during that slide, then run further frames so that a wrongly
 * accepted move would have time to show.
 */
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "runtime/render/SpriteRenderer.h"
#include "tests/scenes/VersusRoundFixture.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Selection and legality of single presses, on a 3 x 3 round that player one starts.
class MoveInputTest : public VersusRoundFixture
{
protected:
    void SetUp() override { Start(ThreeByThree()); }

    Engine::PlayerPropsGamePieceController* Selected(int _player) const
    {
        // Null when the player has nothing selected, which is also the state after a finished
        // move.
        return Player(_player).MetaData()->SeletedPiece.Get();
    }
    static Runtime::Color Tint(const Engine::PlayerPropsGamePieceController& _piece)
    {
        // The colour drawn now. The two helpers below give the colours configured on the piece's
        // skin, so the tests hold no colour values of their own.
        return _piece.MetaData()->Skin->SpriteRenderer->Color();
    }
    static Runtime::Color SelectedTint(const Engine::PlayerPropsGamePieceController& _piece)
    {
        return _piece.MetaData()->Skin->selectedColor;
    }
    static Runtime::Color UnSelectedTint(const Engine::PlayerPropsGamePieceController& _piece)
    {
        return _piece.MetaData()->Skin->unSelectedColor;
    }
    Runtime::Color PointTint(Cell _cell) const
    {
        // Reads the tile map, where a cell has a third coordinate; the board lies at 0.
        return Engine::LevelPropsTilesManager::Instance()->GameTiles()->GetColor({_cell.x, _cell.y, 0});
    }
};

TEST_F(MoveInputTest, ASecondOwnPieceTakesOverTheSelectionAndTheFirstLosesItsTint)
{
    Engine::PlayerPropsGamePieceController& first = *Player(0).MetaData()->GamePieces[0];
    Engine::PlayerPropsGamePieceController& second = *Player(0).MetaData()->GamePieces[1];

    PressAt(PiecePosition(first));
    EXPECT_EQ(Selected(0), &first);
    EXPECT_EQ(Tint(first), SelectedTint(first));

    // A second press does not toggle the selection off.
    PressAt(PiecePosition(first));
    EXPECT_EQ(Selected(0), &first) << "pressing the selected piece again keeps it selected";
    EXPECT_EQ(Tint(first), SelectedTint(first));

    PressAt(PiecePosition(second));
    EXPECT_EQ(Selected(0), &second);
    EXPECT_EQ(Tint(second), SelectedTint(second));
    EXPECT_EQ(Tint(first), UnSelectedTint(first));
}

TEST_F(MoveInputTest, ThePressedTargetIsTintedUntilAnotherPointIsPressed)
{
    // Taken before any press, as the reference for an untouched point.
    const Runtime::Color untinted = PointTint({1, -1});
    Place({1, -1});
    EXPECT_NE(PointTint({1, -1}), untinted) << "the legal target is tinted";
    EXPECT_EQ(Selected(0), nullptr) << "the arrival clears the selection";

    // This is player two's move: the tint follows the latest pressed point, whoever pressed it, so
    // one point at a time carries it.
    Place({0, 0});
    EXPECT_EQ(PointTint({1, -1}), untinted);
    EXPECT_NE(PointTint({0, 0}), untinted);
}

TEST_F(MoveInputTest, PressingTheBoardWithoutASelectedPieceTellsThePlayerWhyNothingMoves)
{
    // One piece each, which brings the turn back to player one. The free point (1, -1) is then
    // refused for want of a selection, while (2, 0) is refused because player two's piece stands
    // there.
    Place({0, 0});
    Place({2, 0});
    PressAt(PointPosition({1, -1}));
    PressAt(PointPosition({2, 0}));
    Frames(30);
    using Reason = Engine::IllegalMoveReason;
    ASSERT_EQ(illegalMoves.size(), 2u);
    EXPECT_EQ(illegalMoves[0].reason, Reason::NoPieceSelected);
    EXPECT_EQ(illegalMoves[1].reason, Reason::NotYourPiece);
    for (const auto& move : illegalMoves)
        EXPECT_EQ(move.piece, nullptr);
    EXPECT_EQ(Point({1, -1}).GamePiece(), nullptr);
    EXPECT_EQ(ActivePlayer(), &Player(0));
}

TEST_F(MoveInputTest, APlacedPieceCannotBePickedUpWhilePlacing)
{
    // Player one's piece goes to (1, -1) and player two's to (0, 0), so player one is to move
    // again with a piece on the board and spares still to place.
    Place({1, -1});
    Place({0, 0});
    Engine::PlayerPropsGamePieceController& placed = PieceOn({1, -1});

    PressAt(PiecePosition(placed));
    EXPECT_EQ(Selected(0), nullptr);
    PressAt(PointPosition({2, 0}));
    EXPECT_EQ(Point({2, 0}).GamePiece(), nullptr) << "no piece was selected, so nothing moves";
    ASSERT_EQ(illegalMoves.size(), 2u);
    EXPECT_EQ(illegalMoves[0].reason, Engine::IllegalMoveReason::PlaceAllPiecesFirst);
    EXPECT_EQ(illegalMoves[1].reason, Engine::IllegalMoveReason::NoPieceSelected);
}

TEST_F(MoveInputTest, ASecondMoveOrderWhileThePieceSlidesIsIgnored)
{
    Engine::PlayerPropsGamePieceController& piece = SparePiece(Player(0));
    PressAt(PiecePosition(piece));
    PressAt(PointPosition({0, 0}));
    // The order below must arrive during the slide; after the arrival it would test something
    // else.
    ASSERT_TRUE(piece.MetaData()->IsInMotion);
    // An order straight to the piece, past the selection's one-move-a-turn check.
    Engine::GamePieceMoveEventArgs order(this, PointPosition({2, -2}), &Point({2, -2}));
    piece.Move(this, order);

    ASSERT_TRUE(RunUntil([&] { return ActivePlayer() != &Player(0); }));
    // Piece and point refer to each other, and both links must still name the first target. The
    // refused target must not have been reserved either.
    EXPECT_EQ(piece.MetaData()->TileData, &Point({0, 0}));
    EXPECT_EQ(Point({0, 0}).GamePiece(), &piece);
    EXPECT_EQ(Point({2, -2}).GamePiece(), nullptr);
    // An exact comparison, without tolerance: the last step of the slide has to land on the point
    // itself rather than close to it.
    EXPECT_EQ(piece.Transform().Position(), PointPosition({0, 0})) << "a piece stops exactly on its point";
}

TEST_F(MoveInputTest, APieceSelectedWhileAnotherSlidesDoesNotMoveOnTheOpponentsTarget)
{
    Engine::PlayerPropsGamePieceController& sliding = *Player(0).MetaData()->GamePieces[0];
    Engine::PlayerPropsGamePieceController& picked = *Player(0).MetaData()->GamePieces[1];
    PressAt(PiecePosition(sliding));
    PressAt(PointPosition({0, 0}));
    PressAt(PiecePosition(picked)); // still player one's turn while the first piece slides
    ASSERT_TRUE(RunUntil([&] { return ActivePlayer() == &Player(1); }));

    // Player two's press on (1, -1) happens while player one's second piece is still selected. If
    // that selection reacted to a press out of turn, the piece would set off for the same point.
    Place({1, -1});
    Frames(60);
    EXPECT_EQ(PieceOn({1, -1}).MetaData()->parentPlayer.Get(), &Player(1));
    EXPECT_EQ(picked.MetaData()->TileData, nullptr) << "player one's piece stays a spare";
    EXPECT_EQ(ActivePlayer(), &Player(0)) << "one move, one turn";
}

TEST_F(MoveInputTest, ASecondPieceCannotSetOffWhileTheFirstSlides)
{
    Engine::PlayerPropsGamePieceController& sliding = *Player(0).MetaData()->GamePieces[0];
    Engine::PlayerPropsGamePieceController& second = *Player(0).MetaData()->GamePieces[1];
    PressAt(PiecePosition(sliding));
    PressAt(PointPosition({0, 0}));
    PressAt(PiecePosition(second));
    PressAt(PointPosition({2, -2}));
    ASSERT_TRUE(RunUntil([&] { return ActivePlayer() == &Player(1); }));
    // Gives a wrongly started second slide time to arrive. It would then occupy (2, -2) and could
    // pass the turn once more, back to player one.
    Frames(60);

    EXPECT_EQ(second.MetaData()->TileData, nullptr);
    EXPECT_EQ(Point({2, -2}).GamePiece(), nullptr);
    EXPECT_EQ(ActivePlayer(), &Player(1)) << "one move, one turn";
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
