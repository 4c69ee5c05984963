/*
 * Carries the player, piece and point of a rejected move to listeners. It can be refilled: each
 * setter passes its caller to CheckOwner before writing, while the getters ask for no caller.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerController;
class PlayerPropsGamePieceController;

// Who tried which piece on which point; an illegal move carries no reason.
class IllegalMoveEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit IllegalMoveEventArgs(Core::CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}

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
    // Null until SetIllegalTile is called; this object does not own the point.
    LevelPropsTileData* illegalTile = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
