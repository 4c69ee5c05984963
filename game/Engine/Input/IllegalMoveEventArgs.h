#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerController;
class PlayerPropsGamePieceController;

// Why a press on the board moved nothing, so that the player can be told.
enum class IllegalMoveReason : std::uint8_t
{
    // A piece is selected and the point holds another piece.
    PointTaken,
    // The selected piece is on the board and the point is not a free neighbour along a line.
    NotConnected,
    // The point holds an opponent's piece and none of the player's own is selected.
    NotYourPiece,
    // A placed piece was pressed while pieces are still being placed.
    PlaceAllPiecesFirst,
    // A free point was pressed with no piece selected.
    NoPieceSelected,
};

// Who tried which piece (none when no piece was selected) on which point, and why it is illegal.
class IllegalMoveEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit IllegalMoveEventArgs(Core::CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}

    IllegalMoveReason Reason() const { return reason; }
    void SetReason(Core::CoreSystem::ObjectReference _caller, IllegalMoveReason _reason)
    {
        CheckOwner(_caller);
        reason = _reason;
    }

    PlayerController* Player() const { return player.Get(); }
    PlayerPropsGamePieceController* Piece() const { return piece.Get(); }
    LevelPropsTileData* IllegalTile() const { return illegalTile; }

    void SetPlayer(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<PlayerController> _player)
    {
        // The check has to precede the write; the other way round, the value would already have
        // changed when the caller is tested.
        CheckOwner(_caller);
        player = _player;
    }
    void SetPiece(Core::CoreSystem::ObjectReference _caller,
                  Runtime::Ref<PlayerPropsGamePieceController> _piece)
    {
        CheckOwner(_caller);
        piece = _piece;
    }
    void SetIllegalTile(Core::CoreSystem::ObjectReference _caller, LevelPropsTileData* _illegalTile)
    {
        CheckOwner(_caller);
        illegalTile = _illegalTile;
    }

private:
    Runtime::Ref<PlayerController> player;
    Runtime::Ref<PlayerPropsGamePieceController> piece;
    LevelPropsTileData* illegalTile = nullptr;
    IllegalMoveReason reason = IllegalMoveReason::PointTaken;
};

} // namespace Quorvel::Game::Tessik::Engine
