/*
 * Keeps a round as two lists of piece points and a turn counter, and derives the rest from them.
 * The parity of turn names the mover, and any piece still off the board means the deploy phase. A
 * caller picks from LegalMoves or checks with IsLegal, then calls Apply, which passes the turn.
 * FromSnapshot and Snapshot convert to and from the form the computer reads.
 */
#include "game/Engine/AI/Play/PlayPosition.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Quorvel::Game::Tessik::Engine
{

PlayPosition::PlayPosition(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer,
                           int _winRowCount)
    : geometry(std::move(_geometry)), piecesPerPlayer(_piecesPerPlayer), winRowCount(_winRowCount)
{
    for (auto& cells : pieces)
    {
        cells.assign(static_cast<std::size_t>(_piecesPerPlayer), AIBoardSnapshot::NotOnBoard);
    }
}

PlayPosition PlayPosition::FromSnapshot(const AIBoardSnapshot& _snapshot)
{
    if (_snapshot.players.size() != 2)
    {
        throw std::invalid_argument("PlayPosition.FromSnapshot - a round of two players");
    }
    PlayPosition position(_snapshot.geometry, _snapshot.gamePiecesPerPlayer, _snapshot.winRowCount);
    const int starter = _snapshot.startingPlayer;
    for (int player = 0; player < 2; ++player)
    {
        const int seat = player == starter ? 0 : 1;
        // Piece order is kept, so a piece index means the same piece in the snapshot and in a
        // PlayMove.
        position.pieces[static_cast<std::size_t>(seat)] =
            _snapshot.players[static_cast<std::size_t>(player)].pieceCells;
        if (player == _snapshot.previousPlayer)
        {
            // When previousPlayer is neither player, both entries stay NotOnBoard.
            position.lastPlayedCell[static_cast<std::size_t>(seat)] = _snapshot.previousPlayerLastPlayedCell;
        }
    }
    const int moverSeat = _snapshot.AIIsStartingPlayer() ? 0 : 1;
    const int placed = std::popcount(_snapshot.Occupied());
    // Only the parity has to fit the mover, so this need not be the number of turns played. With
    // six pieces on the board, the first seat gets turn 6 and the second gets 7.
    position.turn = placed + (placed % 2 == moverSeat ? 0 : 1);
    return position;
}

bool PlayPosition::DeployPhase() const
{
    return std::any_of(
        pieces.begin(), pieces.end(),
        [](const std::vector<int>& _cells)
        { return std::find(_cells.begin(), _cells.end(), AIBoardSnapshot::NotOnBoard) != _cells.end(); });
}

BoardGeometry::CellMask PlayPosition::PiecesOf(int _player) const
{
    BoardGeometry::CellMask mask = 0;
    for (int cell : pieces[static_cast<std::size_t>(_player)])
    {
        mask |= cell == AIBoardSnapshot::NotOnBoard ? 0u : 1u << cell;
    }
    return mask;
}

std::vector<PlayMove> PlayPosition::LegalMoves() const
{
    std::vector<PlayMove> moves;
    const auto& own = pieces[static_cast<std::size_t>(Mover())];
    const BoardGeometry::CellMask occupied = Occupied();
    if (DeployPhase())
    {
        const auto piece = std::find(own.begin(), own.end(), AIBoardSnapshot::NotOnBoard);
        // The other player's unplaced piece can keep the deploy phase open; a mover with all
        // pieces placed then has no move and may not slide.
        if (piece == own.end())
        {
            return moves;
        }
        for (int cell = 0; cell < geometry->CellCount(); ++cell)
        {
            if (((occupied >> cell) & 1u) == 0)
            {
                moves.push_back({static_cast<int>(piece - own.begin()), cell});
            }
        }
        return moves;
    }
    for (int piece = 0; piece < static_cast<int>(own.size()); ++piece)
    {
        // No piece is off the board here, so each entry is a real point.
        for (int neighbour : geometry->LineNeighboursInScanOrder(own[static_cast<std::size_t>(piece)]))
        {
            if (((occupied >> neighbour) & 1u) == 0)
            {
                moves.push_back({piece, neighbour});
            }
        }
    }
    return moves;
}

// In the deploy phase this accepts any unplaced piece of the mover, while LegalMoves lists only
// the first one.
bool PlayPosition::IsLegal(PlayMove _move) const
{
    const auto& own = pieces[static_cast<std::size_t>(Mover())];
    // The range tests come first, because the later ones index own and shift by the target.
    if (_move.piece < 0 || _move.piece >= static_cast<int>(own.size()) || _move.target < 0 ||
        _move.target >= geometry->CellCount() || ((Occupied() >> _move.target) & 1u) != 0)
    {
        return false;
    }
    const int from = own[static_cast<std::size_t>(_move.piece)];
    if (DeployPhase())
    {
        return from == AIBoardSnapshot::NotOnBoard;
    }
    return ((geometry->LineNeighbours(from) >> _move.target) & 1u) != 0;
}

bool PlayPosition::Apply(PlayMove _move)
{
    // Read before turn goes up, since Mover() would then name the other player and the row test
    // would look at the wrong pieces. The move is not checked here, so call IsLegal first.
    const int mover = Mover();
    pieces[static_cast<std::size_t>(mover)][static_cast<std::size_t>(_move.piece)] = _move.target;
    lastPlayedCell[static_cast<std::size_t>(mover)] = _move.target;
    ++turn;
    return geometry->HasRow(PiecesOf(mover), winRowCount);
}

AIBoardSnapshot PlayPosition::Snapshot(int _player) const
{
    AIBoardSnapshot snapshot;
    snapshot.geometry = geometry;
    snapshot.winRowCount = winRowCount;
    snapshot.gamePiecesPerPlayer = piecesPerPlayer;
    snapshot.players = {{pieces[0]}, {pieces[1]}};
    snapshot.aiPlayer = _player;
    snapshot.startingPlayer = 0;
    // Before the first turn nobody has played, so the previous-player fields keep their defaults.
    if (turn > 0)
    {
        snapshot.previousPlayer = 1 - Mover();
        snapshot.previousPlayerLastPlayedCell =
            lastPlayedCell[static_cast<std::size_t>(snapshot.previousPlayer)];
    }
    return snapshot;
}

} // namespace Quorvel::Game::Tessik::Engine
