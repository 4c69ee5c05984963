#pragma once

#include "game/Engine/AI/AIDecisionContext.h"
#include "game/Engine/AI/AIDecisionWaiter.h"
#include "runtime/loop/Routine.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

// The computer's turn as two routines, one per press, that the game's AI behaviours and the
// arena's player both run: the piece routine (first unplaced piece, the last-piece look-ahead, or
// the on-board search with its random fallback) and the point routine. Each step starts its work
// on a worker, sets its own time-out on the context's clock and waits through _waiter until the
// worker's result or the flag: the game's waiter suspends for a frame, the arena's blocks.
// _waiter and _random must outlive the routine.
class AIComputerDecision
{
public:
    struct PieceChoice
    {
        AIPieceRef piece;
        int selectedTile = AIBoardSnapshot::NotOnBoard; // where the chosen line goes, if anywhere
    };
    using PieceCallback = std::function<void(const PieceChoice&)>;
    using TileCallback = std::function<void(int _cell)>;

    // Calls _choose once with the piece to press; never when the AI has no piece to press.
    static Runtime::Routine SelectPiece(AIDecisionContext _context, bool _deployPhase,
                                        AIDecisionWaiter& _waiter, std::mt19937& _random,
                                        PieceCallback _choose);

    // Calls _press once with the point: _selectedTile when the piece routine chose one, else the
    // deploy search's point; on a time-out a random free point.
    static Runtime::Routine SelectTile(AIDecisionContext _context, bool _deployPhase, int _selectedTile,
                                       std::chrono::milliseconds _timeout, AIDecisionWaiter& _waiter,
                                       std::mt19937& _random, TileCallback _press);

    // Runs a routine whose every wait blocks in place to its end; rethrows what it threw.
    static void RunToEnd(Runtime::Routine _routine);
};

// The seeds of a computer seat's two generators (piece routine, point routine), from one seed, so
// that the game's seat and the arena's player draw alike.
struct AIDecisionSeeds
{
    std::uint32_t piece = 0;
    std::uint32_t tile = 0;

    static AIDecisionSeeds From(std::uint32_t _seed) { return {_seed, _seed ^ 0x9e3779b9u}; }
};

} // namespace Quorvel::Game::Tessik::Engine
