/*
 * Searches a generated move tree for the move to play, and turns snapshots into the boards such
 * trees start from. Two one-sided searches, one for each side, run side by side and each return
 * the node where its best line ends. UnWindingBestMoveGameState then climbs from both ends to
 * their first moves and picks one line by a fixed order of tests. Higher values favour the
 * maximizer, lower ones the minimizer. Results are pointers into the tree, so its arena must
 * outlive them, and the tree must not change during a search.
 */
#include "game/Engine/AI/AiHelpers.h"

#include "game/Engine/AI/AIBreakableLoop.h"

#include <atomic>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/spin_mutex.h>
#include <oneapi/tbb/task_group.h>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
using Node = AIMinMaxBoardGameStateNode;

// Levels below the search's start whose children are searched as tasks.
constexpr int ParallelLevels = 2;

// Siblings are linked one to the next, while the parallel loops need access by index. The vector
// holds plain pointers; the nodes stay owned by their arena.
std::vector<const Node*> ChildrenOf(const Node* _node)
{
    std::vector<const Node*> children;
    for (const Node* child = _node->nextMoves.Front(); child != nullptr; child = child->NextSibling())
    {
        children.push_back(child);
    }
    return children;
}

// Looks for the node with the best value for one side, using that same side's comparison at every
// level. It does not alternate between the sides, so the result is the most favourable node found,
// not a minimax value.
struct OneSidedSearch
{
    bool isMaximizer;
    std::int32_t maximizerWinningValue;
    std::int32_t minimizerWinningValue;
    int depth;
    const CancellationToken& token;

    // Strict on purpose: on a tie the candidate stays. The serial loop therefore keeps the first
    // of equal children, while in the parallel loop the first to take the lock wins, which can
    // vary between runs.
    bool Better(const Node* _result, const Node* _candidate) const
    {
        return isMaximizer ? _result->value > _candidate->value : _result->value < _candidate->value;
    }

    // Returns the best node of this subtree, or the parent when nothing here beats it. With a root
    // of 0 and a child of 0 whose moves are all 0 or less, the maximizer's search of that child
    // returns the root. This is how a whole search can end at its own start.
    const Node* Run(const Node* _node, int _level) const
    {
        const Node* candidate = _node;
        if (_node->parent != nullptr)
        {
            // The parent on a tie.
            candidate = Better(_node, _node->parent) ? _node : _node->parent;
        }
        // A win for the searching side ends the line, so nothing below it is visited. A win for
        // the other side does not stop the search here.
        if (_node->value == (isMaximizer ? maximizerWinningValue : minimizerWinningValue))
        {
            return _node;
        }
        // The depth is not counted down on the way: 0 or less ends the search at its start node,
        // and a positive value lets it run to the leaves.
        if (depth <= 0)
        {
            return candidate;
        }
        // A leaf returns itself even when its parent scores better. The caller's comparison sorts
        // that out, since its candidate is at least as good as the leaf's parent.
        if (_node->nextMoves.IsEmpty())
        {
            return _node;
        }
        const auto stop = [this] { return token.IsCancellationRequested(); };
        // Levels 0 and 1 spread their children over tasks; deeper levels run serially inside the
        // task that reached them.
        if (_level < ParallelLevels)
        {
            const std::vector<const Node*> children = ChildrenOf(_node);
            tbb::spin_mutex candidateMutex;
            AIBreakableLoop::Run(static_cast<int>(children.size()), true, stop,
                                 [&](int _i)
                                 {
                                     const Node* result =
                                         Run(children[static_cast<std::size_t>(_i)], _level + 1);
                                     // The child is searched before the lock is taken. Comparing
                                     // and assigning must share one lock, or a worse result could
                                     // overwrite a better one stored in between.
                                     const tbb::spin_mutex::scoped_lock lock(candidateMutex);
                                     if (Better(result, candidate))
                                     {
                                         candidate = result;
                                     }
                                 });
            return candidate;
        }
        for (const Node* child = _node->nextMoves.Front(); child != nullptr; child = child->NextSibling())
        {
            // Read before the child is searched but acted on afterwards, so even a cancelled
            // search takes in one child per node and follows that path down to a result.
            const bool breaks = stop();
            const Node* result = Run(child, _level + 1);
            if (Better(result, candidate))
            {
                candidate = result;
            }
            if (breaks)
            {
                break;
            }
        }
        return candidate;
    }
};

// Runs both one-sided searches as tasks and hands their ends to the unwinding. Both must have
// produced a node, because the unwinding reads through the two pointers without a null test.
const Node* TwoSidedSearch(const Node* _root, bool _aiIsMaximizer, std::int32_t _maximizerWinningValue,
                           std::int32_t _minimizerWinningValue, std::int32_t _neutralValue, int _depth,
                           const CancellationToken& _token, const Node*& _endState)
{
    const Node* maximizerEnd = nullptr;
    const Node* minimizerEnd = nullptr;
    std::atomic<bool> cancelled{false};
    const auto search = [&](bool _isMaximizer, const Node*& _result)
    {
        // The side is captured by value because the task runs after this outer call has returned.
        // _result refers to a local of TwoSidedSearch, which stays alive until wait has seen both
        // tasks end.
        return [&, _isMaximizer]
        {
            // Only a search that has not begun is given up here. One already running when the flag
            // is set returns its best node so far, and that result is used.
            if (_token.IsCancellationRequested())
            {
                cancelled = true;
                return;
            }
            _result = AiHelpers::GetBestMove(_root, _isMaximizer, _maximizerWinningValue,
                                             _minimizerWinningValue, _depth, _token);
        };
    };
    tbb::task_group searches;
    searches.run(search(true, maximizerEnd));
    searches.run(search(false, minimizerEnd));
    searches.wait();
    // A search that never ran: the flag was set, or the loop this one runs in is being cancelled
    // (another branch threw), which skips the tasks of every group started inside it.
    if (cancelled || maximizerEnd == nullptr || minimizerEnd == nullptr)
    {
        throw AISearchCancelledError();
    }
    return AiHelpers::UnWindingBestMoveGameState(_root, _aiIsMaximizer, _maximizerWinningValue,
                                                 _minimizerWinningValue, _neutralValue, maximizerEnd,
                                                 minimizerEnd, _endState);
}
} // namespace

// Green goes to the player whose index equals _maximizer and Red to every other one. Pieces not on
// the board are skipped, so an empty board results when none has been placed.
AIBoardState AiHelpers::CurrentBoardStateToAIBoardGameState(const AIBoardSnapshot& _snapshot, int _maximizer)
{
    AIBoardState board;
    for (std::size_t player = 0; player < _snapshot.players.size(); ++player)
    {
        const auto color =
            static_cast<int>(player) == _maximizer ? GamePieceColor::Green : GamePieceColor::Red;
        for (int cell : _snapshot.players[player].pieceCells)
        {
            if (cell != AIBoardSnapshot::NotOnBoard)
            {
                board = board.With(cell, color);
            }
        }
    }
    return board;
}

const Node* AiHelpers::GetBestMove(const Node* _currentGameState, bool _isMaximizer,
                                   std::int32_t _maximizerWinningValue, std::int32_t _minimizerWinningValue,
                                   int _depth, const CancellationToken& cancellationToken)
{
    const OneSidedSearch search{_isMaximizer, _maximizerWinningValue, _minimizerWinningValue, _depth,
                                cancellationToken};
    return search.Run(_currentGameState, 0);
}

const Node* AiHelpers::GetBestMoveDeployPhase(const Node* _currentGameState, bool _playerIsStartingPlayer,
                                              std::int32_t _maximizerWinningValue,
                                              std::int32_t _minimizerWinningValue, std::int32_t _neutralValue,
                                              int _depth, const CancellationToken& cancellationToken,
                                              const Node*& _endState)
{
    return TwoSidedSearch(_currentGameState, _playerIsStartingPlayer, _maximizerWinningValue,
                          _minimizerWinningValue, _neutralValue, _depth, cancellationToken, _endState);
}

const Node* AiHelpers::GetBestMoveOnBoardPhase(const Node* _currentGameState, bool _playerIsStartingPlayer,
                                               std::int32_t _maximizerWinningValue,
                                               std::int32_t _minimizerWinningValue,
                                               std::int32_t _neutralValue, int _depth,
                                               const CancellationToken& cancellationToken,
                                               const Node*& _endState)
{
    const Node* chosen =
        TwoSidedSearch(_currentGameState, _playerIsStartingPlayer, _maximizerWinningValue,
                       _minimizerWinningValue, _neutralValue, _depth, cancellationToken, _endState);
    // Only a direct child of the current state is a move that can be made now. Null is returned
    // when the search chose the state itself or a deeper node, as the minimizer's branch of the
    // unwinding can; _endState is set even then.
    return chosen->parent == _currentGameState ? chosen : nullptr;
}

// Chooses between the two lines in tiers: a win on the first move, a win at the end of the line, a
// first move on the side's own half of neutral, then an end there. In each tier the side to play
// for is tested first. With wins of 10 and -10, neutral 0, first moves of 5 and 0 and ends of 5
// and -10, the maximizer's branch reaches its fourth test and returns the minimizer's first move.
const Node* AiHelpers::UnWindingBestMoveGameState(
    const Node* _currentGameState, bool _isMazimizer, std::int32_t _maximizerWinningValue,
    std::int32_t _minimizerWinningValue, std::int32_t _neutralValue, const Node*& _bestMoveMaximizerEndState,
    const Node*& _bestMoveMinimizerEndState, const Node*& _endState)
{
    const auto firstMove = [_currentGameState](const Node* _end)
    {
        const Node* node = _end;
        // Stops at the child of the current state. An end without a parent is returned as it is,
        // so a search that ended at a parentless root yields that root as its first move.
        while (node->parent != nullptr && node->parent != _currentGameState)
        {
            node = node->parent;
        }
        return node;
    };
    const Node* maxEnd = _bestMoveMaximizerEndState;
    const Node* minEnd = _bestMoveMinimizerEndState;
    const Node* maxFirst = firstMove(maxEnd);
    const Node* minFirst = firstMove(minEnd);
    // Each helper sets _endState along with the move it returns, so the two belong to the same
    // line.
    const auto maximizerLine = [&]
    {
        _endState = maxEnd;
        return maxFirst;
    };
    const auto minimizerLine = [&]
    {
        _endState = minEnd;
        return minFirst;
    };
    const std::int32_t maxWin = _maximizerWinningValue;
    const std::int32_t minWin = _minimizerWinningValue;
    const std::int32_t neutral = _neutralValue;

    if (_isMazimizer)
    {
        if (maxFirst->value == maxWin)
        {
            return maximizerLine();
        }
        if (minFirst->value == minWin)
        {
            return minimizerLine();
        }
        if (maxEnd->value == maxWin)
        {
            return maximizerLine();
        }
        if (minEnd->value == minWin)
        {
            return minimizerLine();
        }
        if (maxFirst->value > neutral)
        {
            return maximizerLine();
        }
        if (minFirst->value < neutral)
        {
            return minimizerLine();
        }
        if (maxEnd->value > neutral)
        {
            return maximizerLine();
        }
        if (minEnd->value < neutral)
        {
            return minimizerLine();
        }
        return maximizerLine();
    }
    // The same tiers with the minimizer tested first.
    if (minFirst->value == minWin)
    {
        return minimizerLine();
    }
    if (maxFirst->value == maxWin)
    {
        return maximizerLine();
    }
    if (minEnd->value == minWin)
    {
        // The end of the line itself, not its first move.
        _endState = minEnd;
        return minEnd;
    }
    if (maxEnd->value == maxWin)
    {
        return maximizerLine();
    }
    if (minFirst->value < neutral)
    {
        return minimizerLine();
    }
    if (maxFirst->value > neutral)
    {
        return maximizerLine();
    }
    if (minEnd->value < neutral)
    {
        return minimizerLine();
    }
    // By now neither first move nor the minimizer's end leans to its own side, so the maximizer's
    // end decides: 5 selects the maximizer's line, while 0 falls to the minimizer's, the default
    // of this branch.
    if (maxEnd->value <= neutral)
    {
        return minimizerLine();
    }
    return maximizerLine();
}

// Compares the whole table before going deeper, so a match at this level wins over one below. Only
// boards are compared: when different move orders reach the same position, the returned node may
// stand for either. An empty table gives null, which ends the recursion below a leaf.
const Node* AiHelpers::FindBoardStateNode(const AIBoardState& boardState,
                                          std::span<const Node* const> _lookupTable)
{
    for (const Node* node : _lookupTable)
    {
        if (node->boardState == boardState)
        {
            return node;
        }
    }
    std::atomic<const Node*> found{nullptr};
    tbb::parallel_for(std::size_t{0}, _lookupTable.size(),
                      [&](std::size_t _i)
                      {
                          // Skips subtrees not yet started once one has a match; those already
                          // running go on to their end.
                          if (found.load() != nullptr)
                          {
                              return;
                          }
                          const std::vector<const Node*> children = ChildrenOf(_lookupTable[_i]);
                          const Node* result = FindBoardStateNode(boardState, children);
                          // Must be fresh for each attempt, because a failed exchange overwrites
                          // it with the stored pointer.
                          const Node* none = nullptr;
                          if (result != nullptr)
                          {
                              // Only the first match is stored. If several subtrees hold the
                              // board, the node returned can differ between runs.
                              found.compare_exchange_strong(none, result);
                          }
                      });
    return found.load();
}

} // namespace Quorvel::Game::Tessik::Engine
