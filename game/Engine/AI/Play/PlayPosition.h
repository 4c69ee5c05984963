#pragma once

#include "game/Engine/AI/AIBoardSnapshot.h"
#include "game/Engine/AI/Play/PlayMove.h"
#include "game/Engine/BoardGeometry.h"

#include <array>
#include <memory>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// A round on the pure rules, without components: two players (0 starts), each with its pieces;
// the deploy phase lasts while any piece is off the board, then pieces slide to free line
// neighbours. After every move only the mover is tested for WinRowCount in a row.
class PlayPosition
{
public:
    PlayPosition(std::shared_ptr<const BoardGeometry> _geometry, int _piecesPerPlayer, int _winRowCount);
    // The position a live round's snapshot shows, with its AI player on turn: the inverse of
    // Snapshot. The snapshot's starting player becomes player 0; the turn count is the pieces on
    // the board, made odd when the AI player is the second. Throws std::invalid_argument for a
    // snapshot without exactly two players.
    static PlayPosition FromSnapshot(const AIBoardSnapshot& _snapshot);

    int Mover() const { return turn % 2; }
    bool DeployPhase() const;
    const std::vector<int>& PieceCells(int _player) const
    {
        return pieces[static_cast<std::size_t>(_player)];
    }
    BoardGeometry::CellMask PiecesOf(int _player) const;
    BoardGeometry::CellMask Occupied() const { return PiecesOf(0) | PiecesOf(1); }

    // Deploy: the mover's first piece off the board to every free point. On board: every piece
    // to every free line neighbour.
    std::vector<PlayMove> LegalMoves() const;
    bool IsLegal(PlayMove _move) const;
    // Plays a legal move and passes the turn; true when it gave the mover a row.
    bool Apply(PlayMove _move);

    // The position as the computer sees it when it plays _player.
    AIBoardSnapshot Snapshot(int _player) const;

private:
    std::shared_ptr<const BoardGeometry> geometry;
    int piecesPerPlayer;
    int winRowCount;
    int turn = 0;
    std::array<std::vector<int>, 2> pieces;
    std::array<int, 2> lastPlayedCell{AIBoardSnapshot::NotOnBoard, AIBoardSnapshot::NotOnBoard};
};

} // namespace Quorvel::Game::Tessik::Engine
