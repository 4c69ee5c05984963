#pragma once

#include "game/Engine/AI/Managers/AIMinMaxBoardStatesManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// The deploy phase's tree: every free point offered to both colours.
class AIMinMaxDeployPhaseBoardStatesManager
    : public AIMinMaxBoardStatesManagerBase<AIMinMaxDeployPhaseBoardStatesManager>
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
