/*
 * Grows a deploy-phase tree below a node the caller supplies, by passing the request on to a
 * generator made for this one call. The manager contributes the rules and keeps no result itself.
 */
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"

#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"

namespace Quorvel::Game::Tessik::Engine
{

void AIMinMaxDeployPhaseBoardStatesManager::GenerateStates(AIMinMaxNodeArena& _arena,
                                                           AIMinMaxBoardGameStateNode* _currentGameState,
                                                           AICompactTileState _currentMove,
                                                           GamePieceColor _maximizerColor,
                                                           int _possibleNextMoves, int _depth,
                                                           const CancellationToken& cancellationToken)
{
    // Rules() is evaluated on each call, so the generator works with the geometry and win row
    // count current at that moment. The forest behind BoardStates() is not touched.
    AIMinMaxDeployPhaseGenerator(Rules()).GenerateStates(_arena, _currentGameState, _currentMove,
                                                         _maximizerColor, _possibleNextMoves, _depth,
                                                         cancellationToken);
}

} // namespace Quorvel::Game::Tessik::Engine
