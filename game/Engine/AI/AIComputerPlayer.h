#pragma once

#include "game/Engine/AI/AIDecisionContext.h"
#include "game/Engine/AI/CancellationToken.h"

#include <chrono>
#include <optional>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

// One whole computer turn on a snapshot, step for step as the two AI behaviours take it: the
// piece routine (first unplaced piece, or the last-piece look-ahead, or the on-board search with
// its random fallback) and then the point routine, each with its own time-out, its work on
// worker tasks and a poll of the published result once per frame. Used where there are no
// components to drive the routines (the arena, tests); the behaviours poll from their routines.
class AIComputerPlayer
{
public:
    struct Move
    {
        AIPieceRef piece;
        int target = AIBoardSnapshot::NotOnBoard; // the point pressed
    };

    AIComputerPlayer(AISettings _settings, std::uint32_t _seed,
                     std::chrono::microseconds _frame = std::chrono::microseconds(200),
                     AITimingLog _log = {});

    // None when the AI has no piece to press (it then never ends its turn).
    std::optional<Move> Decide(const AIBoardSnapshot& _snapshot, bool _deployPhase);

private:
    struct PieceChoice
    {
        AIPieceRef piece;
        int selectedTile = AIBoardSnapshot::NotOnBoard;
    };

    std::optional<PieceChoice> SelectPieceDeployPhase(const AIDecisionContext& _context);
    std::optional<PieceChoice> SelectPieceOnBoardPhase(const AIDecisionContext& _context);
    int SelectGameTile(const AIDecisionContext& _context, bool _deployPhase, int _selectedTile);
    template <typename Result>
    void WaitForResultOrFlag(const Result& _result, const CancellationToken& _token) const;

    AISettings settings;
    std::mt19937 random;
    std::chrono::microseconds frame;
    AITimingLog log;
};

} // namespace Quorvel::Game::Tessik::Engine
