/*
 * Plays moves, takes them back with the button and compares three views of the round: the pieces
 * on the points, the players' move lists and the recorded board states. Between two people one
 * press undoes one move, while against the computer it undoes the reply and the person's move
 * together. The records arrive a little after the move itself, so the tests run some frames before
 * they read them. The game against the computer uses a scene of its own without a turn time, and
 * it waits by the real clock.
 */
#include "game/Engine/AI/AIWorkerPool.h"
#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "game/Engine/Gameplay/TakeBackManager.h"
#include "runtime/scene/SceneRegistry.h"
#include "scenes/GameModeScene.h"
#include "scenes/GameModes.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <chrono>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Rounds played headless with moves taken back by the HUD's button, then checked against the recorders.
class TakeBackTest : public OfflineGameFixture
{
protected:
    // Waits for the computer's background work to finish, so that none of it runs on into the next
    // test.
    void TearDown() override { Engine::AIWorkerPool::WaitIdle(); }

    static Engine::TakeBackManager& TakeBack() { return Engine::TakeBackManager::Required(); }
    static std::size_t BoardStates()
    {
        return Engine::LevelPropsTileController::Required().MetaData()->BoardStates.size();
    }
    // Returns the player's own list and not a copy, so a count needed for a later comparison has
    // to be taken beforehand.
    static const std::vector<Cell>& Moves(const Engine::PlayerController& _player)
    {
        return _player.MetaData()->PlayerMoves;
    }
    // Holds for two seats: whichever of the first two is not _player is the answer.
    Engine::PlayerController& Other(const Engine::PlayerController& _player) const
    {
        const auto& players = Engine::PlayersTurnManager::Instance()->Players();
        return players[0].Get() == &_player ? *players[1] : *players[0];
    }
    void PressTakeBack()
    {
        Click("Take back");
        Frames(2);
    }
};

TEST_F(TakeBackTest, TwoPeopleTakeBackOneMoveAndTheRecordersDescribeTheRoundAsPlayed)
{
    Load("TwoPlayers3x3");
    // Both players are kept by reference now, because ActivePlayer() gives someone else as soon as
    // the turn passes.
    Engine::PlayerController& first = *ActivePlayer();
    Engine::PlayerController& second = Other(first);
    EXPECT_FALSE(TakeBack().CanTakeBack()) << "nothing to take back yet";
    Place({0, 0});
    Place({1, 0});
    ASSERT_TRUE(TakeBack().CanTakeBack());
    PressTakeBack();
    EXPECT_EQ(ActivePlayer(), &second) << "the one whose move was taken back plays again";
    EXPECT_EQ(Point({1, 0}).GamePiece(), nullptr);
    EXPECT_TRUE(Moves(second).empty());
    // Two moves had left two states, and the one remaining belongs to the first player's move.
    EXPECT_EQ(BoardStates(), 1u);
    EXPECT_EQ(Engine::PlayersTurnManager::Instance()->SessionCountDown()->Duration(), 30) << "a fresh turn";

    // Both place their pieces without a row; the last placement, which starts the sliding, stays.
    for (const Cell cell : {Cell{1, 0, 0}, Cell{2, 0, 0}, Cell{0, -1, 0}, Cell{1, -2, 0}, Cell{2, -2, 0}})
        Place(cell);
    // The turn has to be back with the first player before the slide, or the piece moved below
    // would not be theirs.
    ASSERT_TRUE(RunUntil([&] { return ActivePlayer() == &first; }, 5));
    Frames(5);
    EXPECT_FALSE(TakeBack().CanTakeBack()) << "no taking back across the change of phase";

    Move(*Point({0, 0}).GamePiece(), {1, -1});
    ASSERT_TRUE(TakeBack().CanTakeBack());
    PressTakeBack();
    EXPECT_EQ(ActivePlayer(), &first);
    EXPECT_NE(Point({0, 0}).GamePiece(), nullptr) << "the piece is back where it stood";
    EXPECT_EQ(Point({1, -1}).GamePiece(), nullptr);
    // The slide to the centre is gone from the list, and the three placements before it remain in
    // order.
    EXPECT_EQ(Moves(first), (std::vector<Cell>{{0, 0, 0}, {2, 0, 0}, {1, -2, 0}}));
    EXPECT_EQ(Moves(second), (std::vector<Cell>{{1, 0, 0}, {0, -1, 0}, {2, -2, 0}}));
    EXPECT_EQ(BoardStates(), 6u) << "one board state a move, as played";

    // The round goes on from the board as it stands, with another move.
    Move(*Point({2, 0}).GamePiece(), {2, -1});
    Frames(3); // the records follow one delivery later
    // A slide is recorded by its destination, so the cell it left does not appear.
    EXPECT_EQ(Moves(first).back(), (Cell{2, -1, 0}));
    EXPECT_EQ(BoardStates(), 7u);
    // The link is checked from both ends: the point knows the piece, and the piece's data names
    // the same point.
    EXPECT_EQ(Point({2, -1}).GamePiece()->MetaData()->TileData, &Point({2, -1}));

    // The second player lets the clock run out; the result counts the first player's moves as played.
    ASSERT_TRUE(RunUntil([&] { return Shows("Play Again"); }, 35 * 60));
    // Three placements and the slide to {2, -1} make four; the slide that was taken back is not
    // counted.
    EXPECT_TRUE(Shows("Move Count - 4"));
}

// The computer thinks in real milliseconds while the simulated clock runs far faster: without a turn
// time it cannot lose on time while it thinks.
const Runtime::SceneRegistration untimedComputer("UntimedVersusComputer3x3",
                                                 [](Runtime::World& _world)
                                                 {
                                                     auto settings = GameModeSettings(GameModes[1], "3x3");
                                                     settings.round.gameSettings.enablePlayerTurnTime = false;
                                                     settings.seats[1].aiSettings.timeout = 300;
                                                     // The shift is done in 64 bits and gives 96 *
                                                     // 1048576 = 100663296 bytes.
                                                     settings.seats[1].aiSettings.maxTreeBytes =
                                                         std::int64_t{96} << 20;
                                                     BuildGameModeScene(_world, settings);
                                                 });

TEST_F(TakeBackTest, AgainstTheComputerTheTakeBackGoesBackToThePersonsOwnPreviousTurn)
{
    Load("UntimedVersusComputer3x3");
    // Runs frames while the computer is on turn, up to a deadline on the real clock, and tells
    // whether the turn has passed to the person. If the person is already on turn, just the three
    // closing frames run.
    const auto byComputer = [&](double _seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
        while (ActivePlayer()->MetaData()->playerName == "Computer" &&
               std::chrono::steady_clock::now() < deadline)
            loop.RunFrame();
        Frames(3); // the move's records follow one delivery later
        return ActivePlayer()->MetaData()->playerName != "Computer";
    };
    ASSERT_TRUE(byComputer(20)) << "the computer may start";
    Engine::PlayerController& person = *ActivePlayer();
    Engine::PlayerController& computer = Other(person);
    // Zero if the person starts and one if the computer does, so the later checks compare with
    // these counts and not with fixed numbers.
    const std::size_t computerMoves = Moves(computer).size();
    const std::size_t states = BoardStates();
    EXPECT_FALSE(TakeBack().CanTakeBack()) << "the person has not moved yet";

    // The computer has made at most one move, so if it took the centre, the corner is free.
    Place(Point({1, -1}).GamePiece() == nullptr ? Cell{1, -1, 0} : Cell{0, 0, 0});
    ASSERT_TRUE(byComputer(20));
    // Proves that a reply was really made; the turn alone would also be the person's if the
    // placement had failed.
    ASSERT_EQ(Moves(computer).size(), computerMoves + 1);
    ASSERT_TRUE(TakeBack().CanTakeBack());
    PressTakeBack();
    EXPECT_EQ(ActivePlayer(), &person);
    EXPECT_TRUE(Moves(person).empty()) << "the person's move and the computer's reply are both taken back";
    EXPECT_EQ(Moves(computer).size(), computerMoves);
    EXPECT_EQ(BoardStates(), states);
    // A piece that is not on the board has no tile, so this checks the pieces themselves against
    // the shortened move list.
    int onBoard = 0;
    for (const auto& piece : computer.MetaData()->GamePieces)
        onBoard += piece->MetaData()->TileData != nullptr ? 1 : 0;
    EXPECT_EQ(onBoard, static_cast<int>(computerMoves));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
