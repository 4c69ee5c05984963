/*
 * Plays one round per seat and board size, choosing at each pass of the loop by whose turn it is.
 * On player one's turn a scene snapshot gives the legal moves and a seeded generator picks the one
 * to press; on player two's turn frames run until the turn has passed. The end reason caught by
 * the fixture then decides the last check.
 */
#include "game/Engine/AI/Behaviours/AIPlayOpponentBehaviour.h"
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Play/PlayPosition.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "tests/scenes/ComputerPlayerFixture.h"

#include <random>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

struct DifficultyRound
{
    // Becomes the suffix of the test's name, so it must be unique and hold no spaces or dashes.
    const char* name;
    SeatKind seat;
    int board; // 3 or 5
};

// The Easy and Hard seats in a real round: a person pressing random legal moves against them; the
// seat answers every turn with a legal press through the move input until a row decides the round.
class DifficultySeatTest : public ComputerPlayerFixture, public ::testing::WithParamInterface<DifficultyRound>
{
protected:
    std::size_t Moves() const
    {
        return Player(0).MetaData()->PlayerMoves.size() + Player(1).MetaData()->PlayerMoves.size();
    }

    void PressRandomMove(std::mt19937& _random)
    {
        // This one snapshot lists the moves and later turns move.piece back into the scene's
        // piece, so the indices agree.
        const Engine::AISceneSnapshot board = Engine::AISceneSnapshot::Take(Player(0));
        const auto moves = Engine::PlayPosition::FromSnapshot(board.Snapshot()).LegalMoves();
        ASSERT_FALSE(moves.empty());
        // While the snapshot counts pieces without a tile this holds at once; after that the next
        // move is a slide, and its press has to wait until the deploy phase is over.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return board.Snapshot().PiecesWithoutTile() > 0 ||
                       dynamic_cast<const Engine::GamePhaseDeploy*>(
                           Engine::GameplayManager::Instance()->Phase()) == nullptr;
            }));
        // Both bounds are inclusive, hence size() - 1; the check for an empty list above keeps
        // that from wrapping.
        const Engine::PlayMove move =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_random)];
        Move(*board.Piece({0, move.piece}), Engine::BoardGeometry::Current()->CellAt(move.target));
    }
};

TEST_P(DifficultySeatTest, TheSeatPlaysLegalMovesToTheEnd)
{
    const DifficultyRound& round = GetParam();
    ComputerSceneSettings settings = Computer(round.board == 3 ? ThreeByThree() : FiveByFive(), 200);
    settings.opponent = round.seat;
    StartComputer(settings);
    auto* seat = Player(1).Owner().GetComponent<Engine::AIPlayOpponentBehaviour>();
    ASSERT_NE(seat, nullptr);
    EXPECT_EQ(seat->difficulty,
              round.seat == SeatKind::Easy ? Engine::AIDifficulty::Easy : Engine::AIDifficulty::Hard);

    std::mt19937 random(7);
    // The cap counts both players' moves together; a round still open at 40 ends the test without
    // a failure.
    while (!GameEnded() && Moves() < 40)
    {
        if (ActivePlayer() == &Player(0))
        {
            // An ASSERT in the helper returns only from the helper; without this wrapper a failed
            // press could repeat forever, as Moves() would not grow.
            ASSERT_NO_FATAL_FAILURE(PressRandomMove(random));
            continue;
        }
        ASSERT_TRUE(AwaitComputerMove()) << "the seat's turn did not end after " << Moves() << " moves";
    }
    EXPECT_TRUE(illegalMoves.empty());
    // The easy seat may lose, and a round stopped at the cap has no ending to inspect.
    if (round.seat == SeatKind::Hard && GameEnded())
    {
        const auto* ending = dynamic_cast<const Engine::EndGameBase*>(endReason.get());
        ASSERT_NE(ending, nullptr);
        EXPECT_EQ(ending->Player.Get(), &Player(1)) << "random presses beat the hard seat";
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, DifficultySeatTest,
                         ::testing::Values(DifficultyRound{"Easy3x3", SeatKind::Easy, 3},
                                           DifficultyRound{"Hard3x3", SeatKind::Hard, 3},
                                           DifficultyRound{"Hard5x5", SeatKind::Hard, 5}),
                         [](const ::testing::TestParamInfo<DifficultyRound>& _info)
                         { return _info.param.name; });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
