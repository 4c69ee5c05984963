#pragma once

#include "game/Engine/AI/AIDecisionContext.h"

#include <random>

namespace Quorvel::Game::Tessik::Engine
{

// The computer's choice of the point to play, as functions of a board snapshot.
class AITileSelection
{
public:
    // The deploy-phase point by tree search (on a worker), with its own time-out: a random free
    // point for the game's very first placement, or when the search lands on an occupied point.
    // Throws AISearchCancelledError when the time-out cut the generation short before the
    // searches started.
    static int SelectGameTileDeployPhase(const AIDecisionContext& _context, std::mt19937& _random);

    // A free point, the centre with 40 % plus its share of the uniform draw. Throws
    // std::out_of_range on a full board.
    static int SelectRandomFreeTile(const AIBoardSnapshot& _snapshot, std::mt19937& _random);
};

} // namespace Quorvel::Game::Tessik::Engine
