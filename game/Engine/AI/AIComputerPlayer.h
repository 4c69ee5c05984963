#pragma once

#include "game/Engine/AI/AIComputerDecision.h"
#include "game/Engine/AI/AISimulatedClock.h"

#include <memory>
#include <optional>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

// One whole computer turn on a snapshot: the game's two decision routines (AIComputerDecision),
// piece and then point, each wait blocking on a simulated clock. Used where there are no
// components to drive the routines (the arena, tests).
class AIComputerPlayer
{
public:
    struct Move
    {
        AIPieceRef piece;
        int target = AIBoardSnapshot::NotOnBoard; // the point pressed
    };

    AIComputerPlayer(AISettings _settings, std::uint32_t _seed,
                     std::shared_ptr<AISimulatedClock> _clock = std::make_shared<AISimulatedClock>(),
                     AITimingLog _log = {});

    // None when the AI has no piece to press (it then never ends its turn).
    std::optional<Move> Decide(const AIBoardSnapshot& _snapshot, bool _deployPhase);

private:
    AISettings settings;
    std::shared_ptr<AISimulatedClock> clock;
    AITimingLog log;
    std::mt19937 pieceRandom;
    std::mt19937 tileRandom;
};

} // namespace Quorvel::Game::Tessik::Engine
