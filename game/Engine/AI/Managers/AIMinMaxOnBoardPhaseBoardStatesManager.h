#pragma once

#include "game/Engine/AI/Managers/AIMinMaxBoardStatesManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// The on-board phase's tree: pieces sliding to free neighbours along the lines.
class AIMinMaxOnBoardPhaseBoardStatesManager
    : public AIMinMaxBoardStatesManagerBase<AIMinMaxOnBoardPhaseBoardStatesManager>
{
public:
    void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                        AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                        int _possibleNextMoves, int _depth,
                        const CancellationToken& cancellationToken) override;

    // The full pre-generation, open to the tests and tools that measure it.
    using AIMinMaxBoardStatesManagerBase::GenerateStates;
};

} // namespace Quorvel::Game::Tessik::Engine
