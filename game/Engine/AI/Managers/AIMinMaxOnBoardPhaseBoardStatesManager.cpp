/*
 * Grows an on-board-phase tree below the caller's node, in the caller's arena, through a generator
 * that lives for a single call. Geometry, win row count and scores come from the shared base
 * class.
 */
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"

#include "game/Engine/AI/AIMinMaxOnBoardPhaseGenerator.h"

namespace Quorvel::Game::Tessik::Engine
{

void AIMinMaxOnBoardPhaseBoardStatesManager::GenerateStates(AIMinMaxNodeArena& _arena,
                                                            AIMinMaxBoardGameStateNode* _currentGameState,
                                                            AICompactTileState _currentMove,
                                                            GamePieceColor _maximizerColor,
                                                            int _possibleNextMoves, int _depth,
                                                            const CancellationToken& cancellationToken)
{
    // The generator receives a copy of the rules and not the manager, so nothing carries over from
    // one call to the next, and BoardStates() still reports the last pre-generation.
    AIMinMaxOnBoardPhaseGenerator(Rules()).GenerateStates(_arena, _currentGameState, _currentMove,
                                                          _maximizerColor, _possibleNextMoves, _depth,
                                                          cancellationToken);
}

} // namespace Quorvel::Game::Tessik::Engine
