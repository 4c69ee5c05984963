#pragma once

#include "game/Engine/AI/AIBoardSnapshot.h"
#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"
#include "game/Engine/AI/AIMinMaxNodeArena.h"

#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// One candidate move of one piece: StartState is the first move of the chosen line (a direct
// child of the piece's root, its cell the neighbour to move to), EndState the line's end.
struct BestMoveProperties
{
    AIPieceRef GamePiece;
    const AIMinMaxBoardGameStateNode* StartState = nullptr;
    const AIMinMaxBoardGameStateNode* EndState = nullptr;
};

// Candidates with the arena that holds their trees, so the nodes live as long as the list.
struct BestMoves
{
    std::shared_ptr<AIMinMaxNodeArena> arena;
    std::vector<BestMoveProperties> moves;
};

} // namespace Quorvel::Game::Tessik::Engine
