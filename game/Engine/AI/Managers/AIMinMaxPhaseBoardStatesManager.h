#pragma once

#include "game/Engine/AI/Managers/AIMinMaxBoardStatesManagerBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// A phase's boards-states manager: its six-argument GenerateStates is that phase's generator of the
// plain engine, on the scene's rules. Main thread (the rules read the scene).
template <class T, class TGenerator>
class AIMinMaxPhaseBoardStatesManager : public AIMinMaxBoardStatesManagerBase<T>
{
public:
    // The generator the full pre-generation hands to the pool.
    using Generator = TGenerator;

    void GenerateStates(AIMinMaxNodeArena& _arena, AIMinMaxBoardGameStateNode* _currentGameState,
                        AICompactTileState _currentMove, GamePieceColor _maximizerColor,
                        int _possibleNextMoves, int _depth,
                        const CancellationToken& cancellationToken) override
    {
        TGenerator(this->Rules())
            .GenerateStates(_arena, _currentGameState, _currentMove, _maximizerColor, _possibleNextMoves,
                            _depth, cancellationToken);
    }

    // The full pre-generation, open to the tests and tools that measure it.
    using AIMinMaxBoardStatesManagerBase<T>::GenerateStates;
};

} // namespace Quorvel::Game::Tessik::Engine
