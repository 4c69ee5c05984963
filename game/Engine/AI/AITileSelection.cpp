/*
 * Chooses the cell for the next piece to be placed. The deploy-phase function turns the snapshot
 * into a root node, has the generator grow a tree below it, searches that tree and takes the cell
 * of the chosen node, with a random free cell as its fallback. Generation and search share one
 * token and so one time-out. The arena is local, so only the cell index may leave the function,
 * not a node.
 */
#include "game/Engine/AI/AITileSelection.h"

#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"
#include "game/Engine/AI/AiHelpers.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

int AITileSelection::SelectGameTileDeployPhase(const AIDecisionContext& _context, std::mt19937& _random)
{
    const auto start = _context.clock->Now();
    const CancellationToken token;
    // Set before any work starts, so the time generation uses is no longer there for the search.
    _context.clock->CancelAfter(token, std::chrono::milliseconds(_context.settings.timeout));
    const AIBoardSnapshot& snapshot = _context.snapshot;
    if (snapshot.previousPlayer == AIBoardSnapshot::NoPlayer && snapshot.AIIsStartingPlayer())
    {
        return SelectRandomFreeTile(snapshot, _random);
    }

    const AIMinMaxScoreValues& values = _context.values;
    // The starting player is Green here and in the board conversion below, and Green is the
    // maximizer passed to the generator. That is why AIIsStartingPlayer also tells the search
    // which side the computer is on.
    const GamePieceColor aiColor =
        snapshot.AIIsStartingPlayer() ? GamePieceColor::Green : GamePieceColor::Red;
    const int previousCell = snapshot.previousPlayerLastPlayedCell;
    AIMinMaxNodeArena arena(_context.settings.maxTreeBytes);
    // The root needs a cell even when the previous player has none on the board. It then gets 0,
    // which is not played by mistake, since choosing the root leads to the fallback.
    AIMinMaxBoardGameStateNode* root = arena.New(
        nullptr, values.neutralValue,
        {static_cast<std::uint8_t>(previousCell == AIBoardSnapshot::NotOnBoard ? 0 : previousCell), aiColor},
        AiHelpers::CurrentBoardStateToAIBoardGameState(snapshot, snapshot.startingPlayer));

    const auto generationStart = _context.clock->Now();
    const AIMinMaxDeployPhaseGenerator generator(_context.Rules());
    generator.GenerateStates(arena, root, root->cell, GamePieceColor::Green, snapshot.PiecesWithoutTile(),
                             _context.settings.minMaxDepth, token);
    _context.LogElapsed("SelectGameTile", "Generate board execution time is", generationStart);
    if (_context.log)
    {
        _context.log("SelectGameTile", fmt::format("AIMinMaxBoardGameStateNode Instance Count = {0}",
                                                   AIMinMaxBoardGameStateNode::InstanceCount()));
    }

    const auto searchStart = _context.clock->Now();
    const AIMinMaxBoardGameStateNode* end = nullptr;
    const AIMinMaxBoardGameStateNode* chosen = AiHelpers::GetBestMoveDeployPhase(
        root, snapshot.AIIsStartingPlayer(), values.maximizerWinValue, values.minimizerWinValue,
        values.neutralValue, _context.settings.minMaxDepth, token, end);
    _context.LogElapsed("SelectGameTile", "Get best move execution time is", searchStart);

    // The root's point holds the previous player's piece, so choosing the root falls back too.
    const int point = chosen->cell.cellIndex;
    // The root test is needed beside the bit test: a root that got cell 0 as a substitute may name
    // a free cell. Occupied has one bit per cell, so cell 4 is taken when bit 4 is set.
    const bool occupied = chosen == root || ((snapshot.Occupied() >> point) & 1u) != 0;
    const int tile = occupied ? SelectRandomFreeTile(snapshot, _random) : point;
    _context.LogElapsed("", "AITileSelectionBehaviour.SelectTileDeployPhase - Total AI move time is", start);
    return tile;
}

int AITileSelection::SelectRandomFreeTile(const AIBoardSnapshot& _snapshot, std::mt19937& _random)
{
    const BoardGeometry& geometry = *_snapshot.geometry;
    std::vector<int> free;
    for (int i = 0; i < geometry.CellCount(); ++i)
    {
        if (((_snapshot.Occupied() >> i) & 1u) == 0)
        {
            free.push_back(i);
        }
    }
    // Without this check the draw below would get the range 0 to -1, which the standard
    // distribution does not allow.
    if (free.empty())
    {
        throw std::out_of_range("AITileSelection.SelectRandomFreeTile - the board has no free point");
    }
    // For a board size of 3, half is 1 and the centre is {1, -1, 0}.
    const int half = geometry.BoardSize().x / 2;
    const int centre = geometry.IndexOf({half, -half, 0});
    // The sign test comes first because shifting by a negative index is undefined.
    const bool centreFree = centre >= 0 && ((_snapshot.Occupied() >> centre) & 1u) == 0;
    // The centre also stays in the free list: with 9 free cells its chance is 40 % plus a ninth of
    // the other 60 %, about 46.7 %. When it is taken, this first draw is skipped, so a seeded
    // generator advances differently.
    if (centreFree && std::uniform_int_distribution<int>(0, 99)(_random) < 40)
    {
        return centre;
    }
    return free[static_cast<std::size_t>(
        std::uniform_int_distribution<int>(0, static_cast<int>(free.size()) - 1)(_random))];
}

} // namespace Quorvel::Game::Tessik::Engine
