#pragma once

#include "game/Engine/AI/AIBoardSnapshot.h"
#include "game/Engine/AI/AIBoardState.h"
#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"
#include "game/Engine/AI/CancellationToken.h"

#include <span>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

// A two-sided search that did not run one of its searches: its cancellation flag was set, or the
// parallel loop it runs in was being cancelled.
class AISearchCancelledError : public std::runtime_error
{
public:
    AISearchCancelledError() : std::runtime_error("AiHelpers - the search was cancelled before it started") {}
};

// The search half of the computer opponent, over a finished, read-only tree. Each one-sided
// search keeps one side at every depth and looks for that side's extreme score anywhere below;
// the players' alternation lives only in the fixed tables of UnWindingBestMoveGameState.
//
// Callers pass whether the AI's player is the starting player where the components pass the
// player itself: the starting player is always the maximizer (Green).
class AiHelpers
{
public:
    using Node = AIMinMaxBoardGameStateNode;

    // The snapshot's board in the AI's colours seen from _maximizer (Green).
    static AIBoardState CurrentBoardStateToAIBoardGameState(const AIBoardSnapshot& _snapshot, int _maximizer);

    // Never empty. _depth is not reduced from level to level.
    static const Node* GetBestMove(const Node* _currentGameState, bool _isMaximizer,
                                   std::int32_t _maximizerWinningValue, std::int32_t _minimizerWinningValue,
                                   int _depth, const CancellationToken& cancellationToken);

    // Both throw AISearchCancelledError when the flag is set before a search task starts, or when
    // the enclosing parallel loop is cancelled and skips them.
    static const Node* GetBestMoveDeployPhase(const Node* _currentGameState, bool _playerIsStartingPlayer,
                                              std::int32_t _maximizerWinningValue,
                                              std::int32_t _minimizerWinningValue, std::int32_t _neutralValue,
                                              int _depth, const CancellationToken& cancellationToken,
                                              const Node*& _endState);
    // Empty unless the choice is a direct child of _currentGameState.
    static const Node* GetBestMoveOnBoardPhase(const Node* _currentGameState, bool _playerIsStartingPlayer,
                                               std::int32_t _maximizerWinningValue,
                                               std::int32_t _minimizerWinningValue,
                                               std::int32_t _neutralValue, int _depth,
                                               const CancellationToken& cancellationToken,
                                               const Node*& _endState);

    static const Node*
    UnWindingBestMoveGameState(const Node* _currentGameState, bool _isMazimizer,
                               std::int32_t _maximizerWinningValue, std::int32_t _minimizerWinningValue,
                               std::int32_t _neutralValue, const Node*& _bestMoveMaximizerEndState,
                               const Node*& _bestMoveMinimizerEndState, const Node*& _endState);

    // The first node with the same board, level by level of the forest; empty if none.
    static const Node* FindBoardStateNode(const AIBoardState& boardState,
                                          std::span<const Node* const> _lookupTable);
};

} // namespace Quorvel::Game::Tessik::Engine
