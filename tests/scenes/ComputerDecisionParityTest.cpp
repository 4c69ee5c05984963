/*
 * Plays a seeded round in the real scene, random legal moves against the computer's seat, and
 * records the board before each computer turn with the move that followed. Afterwards a separate
 * arena player with the same settings and seed is given those boards in the same order and must
 * pick the same piece and target. The comparison depends on both sides sharing the seed, the
 * settings and the single thread.
 */
#include "game/Engine/AI/AIComputerPlayer.h"
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AISceneSnapshot.h"
#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"
#include "game/Engine/AI/Play/PlayPosition.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseDeploy.h"
#include "tests/scenes/ComputerPlayerFixture.h"

#include <oneapi/tbb/global_control.h>
#include <random>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

struct ParityRound
{
    // Feeds the person's random moves as well as the computer's decisions, so one number fixes the
    // whole round.
    std::uint32_t seed;
    int starter; // the computer's seat is player two (index 1)
};

// What the computer saw at the start of its turn and what it played.
struct Decision
{
    Engine::AIBoardSnapshot snapshot;
    Engine::PlayMove move;
};

// The game's computer seat and the arena's player run one decision routine: for the same seed and
// the same boards they choose the same moves. One thread, so that searches whose candidates tie
// finish in one order.
class ComputerDecisionParityTest : public ComputerPlayerFixture,
                                   public ::testing::WithParamInterface<ParityRound>
{
protected:
    // Counts the moves of both players together and ends a round that nobody wins.
    static constexpr std::size_t MoveCap = 30;

    std::size_t Moves() const
    {
        return Player(0).MetaData()->PlayerMoves.size() + Player(1).MetaData()->PlayerMoves.size();
    }

    static std::vector<Engine::PlayMove> LegalMoves(const Engine::AIBoardSnapshot& _snapshot)
    {
        return Engine::PlayPosition::FromSnapshot(_snapshot).LegalMoves();
    }

    // Player one presses a random legal move once the phase matches the board.
    void PressRandomMove(std::mt19937& _random)
    {
        const Engine::AISceneSnapshot board = Engine::AISceneSnapshot::Take(Player(0));
        const auto moves = LegalMoves(board.Snapshot());
        // After the last spare piece is placed, the deploy phase may still be current for a while.
        // With spare pieces left there is nothing to wait for; otherwise this waits until the
        // phase has moved on, so that a slide is not pressed too early.
        ASSERT_TRUE(RunUntil(
            [&]
            {
                return board.Snapshot().PiecesWithoutTile() > 0 ||
                       dynamic_cast<const Engine::GamePhaseDeploy*>(
                           Engine::GameplayManager::Instance()->Phase()) == nullptr;
            }));
        // The list must not be empty, as size() - 1 would wrap round to a huge index; the test's
        // loop checks this before calling.
        const Engine::PlayMove move =
            moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_random)];
        Move(*board.Piece({0, move.piece}), Engine::BoardGeometry::Current()->CellAt(move.target));
    }

    // The computer's turn as the game plays it: the board it starts from and the piece that moved.
    std::optional<Decision> AwaitComputerDecision(const Engine::AIBoardSnapshot& _before)
    {
        if (!AwaitComputerMove())
            return std::nullopt;
        const Engine::AIBoardSnapshot after = Engine::AISceneSnapshot::Take(Player(1)).Snapshot();
        const auto& was = _before.players[1].pieceCells;
        const auto& now = after.players[1].pieceCells;
        // A turn moves one piece, so the first whose cell differs is the one played. This covers a
        // piece placed from off the board as well as one that slid. A turn that times out or
        // changes no cell gives no decision.
        for (std::size_t piece = 0; piece < was.size(); ++piece)
        {
            if (was[piece] != now[piece])
                return Decision{_before, {static_cast<int>(piece), now[piece]}};
        }
        return std::nullopt;
    }
};

TEST_P(ComputerDecisionParityTest, TheGamesSeatAndTheArenasPlayerChooseAlike)
{
    const ParityRound& round = GetParam();
    // The limit holds only while this object lives, so it stays in scope for both the round and
    // the replay.
    const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    VersusSceneSettings versus = ThreeByThree();
    versus.startingPlayerIndex = round.starter;
    StartVersus(versus);
    Engine::AISettings settings;
    // 96 MiB. The same settings object goes to the seat here and to the arena's player below.
    settings.maxTreeBytes = std::int64_t{96} << 20;
    HandSeatToComputer(world, Player(1), settings);
    auto& pieceSelection = *Player(1).Owner().GetComponent<Engine::AIGamePieceSelectionBehaviour>();
    // Choosing a piece and choosing a tile are separate behaviours, each with its own seed drawn
    // from the round's.
    const Engine::AIDecisionSeeds seeds = Engine::AIDecisionSeeds::From(round.seed);
    pieceSelection.Seed(seeds.piece);
    Player(1).Owner().GetComponent<Engine::AITileSelectionBehaviour>()->Seed(seeds.tile);

    std::mt19937 random(round.seed);
    std::vector<Decision> decisions;
    bool firstTurn = true;
    while (!GameEnded() && Moves() < MoveCap)
    {
        if (ActivePlayer() == &Player(0))
        {
            // A person without a legal move ends the recording; the decisions made so far are
            // still compared.
            if (LegalMoves(Engine::AISceneSnapshot::Take(Player(0)).Snapshot()).empty())
                break;
            // A failed ASSERT inside the helper returns only from the helper, so the test has to
            // stop itself here.
            ASSERT_NO_FATAL_FAILURE(PressRandomMove(random));
            firstTurn = false;
            continue;
        }
        // Taken before any frame runs for this turn, while the computer's move is not yet on the
        // board.
        const Engine::AIBoardSnapshot before = Engine::AISceneSnapshot::Take(Player(1)).Snapshot();
        if (LegalMoves(before).empty())
            break;
        // Needed only when the computer starts; if the person starts, their move has already
        // cleared the flag.
        if (firstTurn)
            pieceSelection.SelectGamePiece(); // the turn started before the seat changed hands
        firstTurn = false;
        const auto decision = AwaitComputerDecision(before);
        ASSERT_TRUE(decision) << "the computer's turn did not end after " << Moves() << " moves";
        decisions.push_back(*decision);
    }
    // With nothing recorded, the loop below would pass without comparing anything.
    ASSERT_FALSE(decisions.empty());

    // One player decides all the turns in the order they were played, so whatever it carries from
    // one decision to the next builds up as in the game.
    Engine::AIComputerPlayer arena(settings, round.seed);
    for (std::size_t turn = 0; turn < decisions.size(); ++turn)
    {
        const Decision& game = decisions[turn];
        // The phase is not recorded but worked out from the board: pieces still off it mean
        // deploying.
        const bool deployPhase = game.snapshot.PiecesWithoutTile() > 0;
        const auto chosen = arena.Decide(game.snapshot, deployPhase);
        ASSERT_TRUE(chosen) << "turn " << turn;
        EXPECT_EQ(chosen->piece.piece, game.move.piece) << "turn " << turn;
        EXPECT_EQ(chosen->target, game.move.target) << "turn " << turn;
    }
}

// Odd seeds let the person start and even ones the computer, giving names such as
// Seed2ComputerStarts.
INSTANTIATE_TEST_SUITE_P(Rounds, ComputerDecisionParityTest,
                         ::testing::Values(ParityRound{1, 0}, ParityRound{2, 1}, ParityRound{3, 0},
                                           ParityRound{4, 1}, ParityRound{5, 0}, ParityRound{6, 1},
                                           ParityRound{7, 0}, ParityRound{8, 1}, ParityRound{9, 0},
                                           ParityRound{10, 1}),
                         [](const ::testing::TestParamInfo<ParityRound>& _info)
                         {
                             return "Seed" + std::to_string(_info.param.seed) +
                                    (_info.param.starter == 1 ? "ComputerStarts" : "PersonStarts");
                         });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
