/*
 * Turns a board snapshot into the computer's choice of piece and target. GetBestMovesOnBoardPhase
 * grows and searches one tree for each piece that can move, and returns the candidates together
 * with the arena that holds their nodes, so that arena has to stay alive while the candidates are
 * read. LookAheadTile and ChooseOnBoardMove order such candidates by start value and look only at
 * the two ends of that order. RandomOnBoardMove needs no search at all.
 */
#include "game/Engine/AI/AIGamePieceSelection.h"

#include "game/Engine/AI/AIBreakableLoop.h"
#include "game/Engine/AI/AIMinMaxOnBoardPhaseGenerator.h"
#include "game/Engine/AI/AiHelpers.h"

#include <algorithm>
#include <bit>
#include <oneapi/tbb/spin_mutex.h>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Works on its own copy, so the caller's list keeps its order. The sort is stable: start values 5,
// 0, 5 become 0, 5, 5 with the later 5 last, so among equals the arrival order decides which
// candidate is at the front or back. StartState must not be null.
std::vector<BestMoveProperties> ByStartValue(std::vector<BestMoveProperties> _candidates)
{
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const auto& _a, const auto& _b)
                     { return _a.StartState->value < _b.StartState->value; });
    return _candidates;
}

int PieceCell(const AIBoardSnapshot& _snapshot, AIPieceRef _piece)
{
    return _snapshot.players[static_cast<std::size_t>(_piece.player)]
        .pieceCells[static_cast<std::size_t>(_piece.piece)];
}

// One bit per cell: neighbours 0b1010 with 0b0010 occupied leave 0b1000, which is cell 3. Zero
// means a piece on _cell cannot move.
BoardGeometry::CellMask FreeNeighbours(const AIBoardSnapshot& _snapshot, int _cell)
{
    return _snapshot.geometry->LineNeighbours(_cell) & ~_snapshot.Occupied();
}
} // namespace

int AIGamePieceSelection::FirstPieceWithoutTile(const AIBoardSnapshot& _snapshot)
{
    const auto& cells = _snapshot.players[static_cast<std::size_t>(_snapshot.aiPlayer)].pieceCells;
    const auto piece = std::find(cells.begin(), cells.end(), AIBoardSnapshot::NotOnBoard);
    return piece == cells.end() ? -1 : static_cast<int>(piece - cells.begin());
}

BestMoves AIGamePieceSelection::GetBestMovesOnBoardPhase(const AIDecisionContext& _context,
                                                         int _playerController,
                                                         const std::vector<AIPieceRef>& _gamePieces,
                                                         const CancellationToken& cancellationToken)
{
    const AIBoardSnapshot& snapshot = _context.snapshot;
    const AIMinMaxOnBoardPhaseGenerator generator(_context.Rules());
    const AIMinMaxScoreValues& values = _context.values;
    const AIBoardState board =
        AiHelpers::CurrentBoardStateToAIBoardGameState(snapshot, snapshot.startingPlayer);
    // The colour follows the AI's seat, while the side of the search follows _playerController. If
    // the AI starts and the opponent is passed in, the pieces still move as Green but the search
    // runs as the minimizer.
    const GamePieceColor moving = snapshot.AIIsStartingPlayer() ? GamePieceColor::Green : GamePieceColor::Red;
    const bool searchAsMaximizer = _playerController == snapshot.startingPlayer;

    // All the trees share this arena, so maxTreeBytes limits them together, not one by one.
    BestMoves result{std::make_shared<AIMinMaxNodeArena>(_context.settings.maxTreeBytes), {}};
    tbb::spin_mutex resultMutex;
    const auto stop = [&] { return cancellationToken.IsCancellationRequested(); };
    AIBreakableLoop::Run(
        static_cast<int>(_gamePieces.size()), true, stop,
        [&](int _i)
        {
            const AIPieceRef piece = _gamePieces[static_cast<std::size_t>(_i)];
            const int cell = PieceCell(snapshot, piece);
            const BoardGeometry::CellMask free =
                cell == AIBoardSnapshot::NotOnBoard ? 0 : FreeNeighbours(snapshot, cell);
            // A piece that is off the board or boxed in yields no candidate, so the result can be
            // shorter than _gamePieces, or empty. Leaving here also keeps NotOnBoard from being
            // narrowed into the root's cell index below.
            if (free == 0)
            {
                return;
            }
            AIMinMaxBoardGameStateNode* root = result.arena->New(
                nullptr, values.neutralValue, {static_cast<std::uint8_t>(cell), moving}, board);
            const auto generationStart = _context.clock->Now();
            // The count of free neighbours is passed as the number of possible next moves: a mask
            // with two bits set passes 2.
            generator.GenerateStates(*result.arena, root, root->cell, GamePieceColor::Green,
                                     std::popcount(free), _context.settings.minMaxDepth, cancellationToken);
            _context.LogElapsed("GetBestMovesOnBoardPhase", "Generate board execution time is",
                                generationStart);

            const auto searchStart = _context.clock->Now();
            const AIMinMaxBoardGameStateNode* end = nullptr;
            const AIMinMaxBoardGameStateNode* start = AiHelpers::GetBestMoveOnBoardPhase(
                root, searchAsMaximizer, values.maximizerWinValue, values.minimizerWinValue,
                values.neutralValue, _context.settings.minMaxDepth, cancellationToken, end);
            _context.LogElapsed("GetBestMovesOnBoardPhase", "Get best move execution time is", searchStart);
            if (start != nullptr)
            {
                // Only the append is locked; the trees are built and searched outside the lock, so
                // workers hold each other up just briefly.
                const tbb::spin_mutex::scoped_lock lock(resultMutex);
                result.moves.push_back({piece, start, end});
            }
        });
    return result;
}

std::optional<int> AIGamePieceSelection::LookAheadTile(const AIBoardSnapshot& _snapshot,
                                                       const std::vector<BestMoveProperties>& _candidates,
                                                       const AIMinMaxScoreValues& _values)
{
    if (_candidates.empty())
    {
        return std::nullopt;
    }
    // With a single candidate, first and last are the same element, so the choices below still
    // hold.
    const auto sorted = ByStartValue(_candidates);
    const BestMoveProperties& first = sorted.front();
    const BestMoveProperties& last = sorted.back();
    const std::int32_t maxWin = _values.maximizerWinValue;
    const std::int32_t minWin = _values.minimizerWinValue;
    const BestMoveProperties* chosen = nullptr;
    std::int32_t otherSidesWin = 0;
    if (_snapshot.AIIsStartingPlayer())
    {
        chosen = last.EndState->value == maxWin ? &last : first.EndState->value == minWin ? &first : &last;
        otherSidesWin = minWin;
    }
    else
    {
        chosen = first.StartState->value == minWin  ? &first
                 : last.StartState->value == maxWin ? &last
                                                    : &first;
        otherSidesWin = maxWin;
    }
    // Checks both the first step and the end of the chosen line. For a starting AI with one
    // candidate whose start is neutral and whose end is minWin, first is chosen, the end matches
    // otherSidesWin, and the cell of the first step is returned.
    if (chosen->StartState->value == otherSidesWin || chosen->EndState->value == otherSidesWin)
    {
        return chosen->StartState->cell.cellIndex;
    }
    return std::nullopt;
}

std::optional<AIGamePieceSelection::OnBoardMove>
AIGamePieceSelection::ChooseOnBoardMove(const AIBoardSnapshot& _snapshot,
                                        const std::vector<BestMoveProperties>& _candidates,
                                        const AIMinMaxScoreValues& _values)
{
    if (_candidates.empty())
    {
        return std::nullopt;
    }
    const auto sorted = ByStartValue(_candidates);
    const BestMoveProperties& first = sorted.front();
    const BestMoveProperties& last = sorted.back();
    // The end of a line can lie several moves ahead, so its cell is used only if the piece can
    // step there now. With end 4, bit 4 of the free neighbours decides; if it is clear, the target
    // falls back to the line's first step.
    const auto towardsReachableEnd = [&](const BestMoveProperties& _candidate)
    {
        const int end = _candidate.EndState->cell.cellIndex;
        const bool reachable =
            (FreeNeighbours(_snapshot, PieceCell(_snapshot, _candidate.GamePiece)) >> end) & 1u;
        return OnBoardMove{_candidate.GamePiece, reachable ? end : _candidate.StartState->cell.cellIndex};
    };
    const auto towardsStart = [](const BestMoveProperties& _candidate) {
        return OnBoardMove{_candidate.GamePiece, _candidate.StartState->cell.cellIndex};
    };
    const std::int32_t maxWin = _values.maximizerWinValue;
    const std::int32_t minWin = _values.minimizerWinValue;
    if (_snapshot.AIIsStartingPlayer())
    {
        // The order of the tests matters: when last ends in maxWin it is taken even if first ends
        // in minWin.
        if (last.EndState->value == maxWin)
        {
            return towardsReachableEnd(last);
        }
        if (first.EndState->value == minWin)
        {
            return towardsReachableEnd(first);
        }
        return towardsStart(last);
    }
    if (first.EndState->value == maxWin)
    {
        return towardsReachableEnd(first);
    }
    if (last.EndState->value == minWin)
    {
        return towardsReachableEnd(last);
    }
    return towardsStart(first);
}

std::optional<AIGamePieceSelection::OnBoardMove>
AIGamePieceSelection::RandomOnBoardMove(const AIBoardSnapshot& _snapshot, std::mt19937& _random)
{
    // Only pieces that can move, so a fallback is always a legal move.
    const auto& cells = _snapshot.players[static_cast<std::size_t>(_snapshot.aiPlayer)].pieceCells;
    std::vector<int> movable;
    for (int piece = 0; piece < static_cast<int>(cells.size()); ++piece)
    {
        const int cell = cells[static_cast<std::size_t>(piece)];
        if (cell != AIBoardSnapshot::NotOnBoard && FreeNeighbours(_snapshot, cell) != 0)
        {
            movable.push_back(piece);
        }
    }
    if (movable.empty())
    {
        return std::nullopt;
    }
    // The list must not be empty here, since a distribution from 0 to -1 is undefined. The piece
    // is drawn before its target, so each movable piece is equally likely however many free
    // neighbours it has: with one and three of them, both pieces have a chance of 1/2, and each of
    // the three targets 1/6.
    const int piece = movable[static_cast<std::size_t>(
        std::uniform_int_distribution<int>(0, static_cast<int>(movable.size()) - 1)(_random))];
    const int cell = cells[static_cast<std::size_t>(piece)];
    std::vector<int> free;
    for (int neighbour : _snapshot.geometry->LineNeighboursInScanOrder(cell))
    {
        if (((_snapshot.Occupied() >> neighbour) & 1u) == 0)
        {
            free.push_back(neighbour);
        }
    }
    // Drawing from free relies on the scan-order list naming the same neighbours as the mask that
    // made this piece movable; that is what leaves at least one entry.
    return OnBoardMove{{_snapshot.aiPlayer, piece},
                       free[static_cast<std::size_t>(std::uniform_int_distribution<int>(
                           0, static_cast<int>(free.size()) - 1)(_random))]};
}

} // namespace Quorvel::Game::Tessik::Engine
