#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AIPlayOpponentBehaviour.h"
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Play/PlayPosition.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "tests/scenes/ComputerPlayerFixture.h"

#include <random>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Engine::AIPlayOpponentBehaviour;

// A drawn round never ends by itself; past this many moves it counts as a draw.
constexpr std::size_t MoveCap = 40;

enum class Opponent
{
    MinMax,
    RandomPresses,
};

struct Round
{
    const char* name;
    Opponent opponent;
    int starter; // 0: the opponent starts, 1: the perfect seat starts
    std::uint32_t seed;
};

// One round on 3x3: player one is the opponent, player two the perfect seat.
class PerfectOpponentTest : public ComputerPlayerFixture, public ::testing::WithParamInterface<Round>
{
protected:
    std::size_t Moves() const
    {
        return Player(0).MetaData()->PlayerMoves.size() + Player(1).MetaData()->PlayerMoves.size();
    }

    // Player one's legal moves on the board as it stands, with the snapshot they index.
    std::pair<Engine::AISceneSnapshot, std::vector<Engine::PlayMove>> PersonMoves() const
    {
        Engine::AISceneSnapshot board = Engine::AISceneSnapshot::Take(Player(0));
        std::vector<Engine::PlayMove> moves =
            Engine::PlayPosition::FromSnapshot(board.Snapshot()).LegalMoves();
        return {std::move(board), std::move(moves)};
    }

    // Player one presses a random legal move, as a person who knows the rules but not the game would.
    void PressRandomMove(std::mt19937& _random)
    {
        const auto [board, moves] = PersonMoves();
        // Slides wait for the switch to the on-board phase, a frame or two after the last placement.
        ASSERT_TRUE(RunUntil(
            [&, &board = board]
            {
                return board.Snapshot().PiecesWithoutTile() > 0 ||
                       dynamic_cast<const Engine::GamePhaseDeploy*>(
                           Engine::GameplayManager::Instance()->Phase()) == nullptr;
            }));
        const Engine::PlayMove move =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_random)];
        Move(*board.Piece({board.Snapshot().aiPlayer, move.piece}),
             Engine::BoardGeometry::Current()->CellAt(move.target));
    }
};

TEST_F(ComputerPlayerFixture, ThePerfectSceneSeatsThePerfectPlayerAsPlayerTwo)
{
    world.Scenes().LoadScene("Perfect3x3");
    world.Scenes().ApplyPendingLoad();
    Frames(1);
    ASSERT_NE(Engine::PlayerAIManager::Instance(), nullptr);
    Engine::PlayerController& seat = Player(1);
    EXPECT_EQ(Engine::PlayerAIManager::Instance()->GetController(), &seat);
    EXPECT_EQ(seat.MetaData()->PlayerName(), "Computer");
    EXPECT_NE(seat.Owner().GetComponent<AIPlayOpponentBehaviour>(), nullptr);
    EXPECT_EQ(seat.Owner().GetComponent<Engine::PlayerInputManager>(), nullptr);
    EXPECT_EQ(seat.Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>(), nullptr)
        << "the search plays no part";
    EXPECT_NE(Player(0).Owner().GetComponent<Engine::PlayerInputManager>(), nullptr);
}

TEST_F(ComputerPlayerFixture, ThePerfectSeatRefusesABoardItCannotSolve)
{
    StartVersus(FiveByFive());
    EXPECT_THROW(HandSeatToPerfectPlayer(world, Player(1)), std::invalid_argument);
    EXPECT_NE(Player(1).Owner().GetComponent<Engine::PlayerInputManager>(), nullptr)
        << "the seat is unchanged";
    EXPECT_EQ(Player(1).Owner().GetComponent<AIPlayOpponentBehaviour>(), nullptr);
}

// With the turn time on, as in the game: a turn that cannot end (an opponent hemmed in, or the computer's
// fallback press on a point its piece cannot reach) ends the round on time.
TEST_P(PerfectOpponentTest, ThePerfectSeatNeverLoses)
{
    const Round& round = GetParam();
    VersusSceneSettings versus = ThreeByThree();
    versus.startingPlayerIndex = round.starter;
    versus.gameSettings.enablePlayerTurnTime = true;
    versus.gameSettings.playerTurnTime = 30;
    Start(versus);
    HandSeatToPerfectPlayer(world, Player(1));
    if (round.opponent == Opponent::MinMax)
    {
        Engine::AISettings settings;
        settings.timeout = 2000;
        settings.maxTreeBytes = std::int64_t{96} << 20;
        HandSeatToComputer(world, Player(0), settings);
    }
    // The first turn started before the seats changed hands.
    if (ActivePlayer() == &Player(1))
        Player(1).Owner().GetComponent<AIPlayOpponentBehaviour>()->PlayTurn();
    else if (round.opponent == Opponent::MinMax)
        Player(0).Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>()->SelectGamePiece();

    std::mt19937 random(round.seed);
    while (!GameEnded() && Moves() < MoveCap)
    {
        if (round.opponent == Opponent::RandomPresses && ActivePlayer() == &Player(0) &&
            !PersonMoves().second.empty())
        {
            ASSERT_NO_FATAL_FAILURE(PressRandomMove(random));
            continue;
        }
        ASSERT_TRUE(AwaitComputerMove())
            << "the turn neither ended nor ran out after " << Moves() << " moves";
    }
    for (const IllegalMove& illegal : illegalMoves)
        EXPECT_NE(illegal.player, &Player(1)) << "the perfect seat pressed an illegal move";
    if (!GameEnded())
        return; // a draw
    const auto* ending = dynamic_cast<const Engine::EndGameBase*>(endReason.get());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->Player.Get(), &Player(1)) << "the perfect seat lost after " << Moves() << " moves";
}

INSTANTIATE_TEST_SUITE_P(Rounds, PerfectOpponentTest,
                         ::testing::Values(Round{"MinMaxStarts", Opponent::MinMax, 0, 0},
                                           Round{"PerfectStartsAgainstMinMax", Opponent::MinMax, 1, 0},
                                           Round{"RandomStarts", Opponent::RandomPresses, 0, 1},
                                           Round{"RandomStartsAgain", Opponent::RandomPresses, 0, 2},
                                           Round{"PerfectStartsAgainstRandom", Opponent::RandomPresses, 1,
                                                 3}),
                         [](const ::testing::TestParamInfo<Round>& _info) { return _info.param.name; });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
