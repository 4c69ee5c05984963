/*
 * Carries who plays next and which piece moved, in an object that its owner can refill and raise
 * again. The owner is fixed at construction, and each setter hands its caller to CheckOwner before
 * it writes. Values stay until overwritten, so both must be set before each raise or listeners get
 * those of an earlier turn.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;
class PlayerPropsGamePieceController;

// Raised at the player whose turn ended.
class PlayerTurnEndedEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit PlayerTurnEndedEventArgs(Core::CoreSystem::ObjectReference _owner,
                                      Runtime::Ref<PlayerController> _nextPlayer = nullptr,
                                      Runtime::Ref<PlayerPropsGamePieceController> _gamePiece = nullptr)
        : MutableEventArgs(_owner), nextPlayer(_nextPlayer), gamePiece(_gamePiece)
    {
    }

    // Null until set, as the constructor's default leaves it; a listener that needs this value
    // later should copy it, not keep the arguments.
    PlayerController* NextPlayer() const { return nextPlayer.Get(); }
    // The piece that moved in the ended turn.
    PlayerPropsGamePieceController* GamePiece() const { return gamePiece.Get(); }

    void SetNextPlayer(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<PlayerController> _nextPlayer)
    {
        CheckOwner(_caller);
        nextPlayer = _nextPlayer;
    }
    void SetGamePiece(Core::CoreSystem::ObjectReference _caller,
                      Runtime::Ref<PlayerPropsGamePieceController> _gamePiece)
    {
        CheckOwner(_caller);
        gamePiece = _gamePiece;
    }

private:
    Runtime::Ref<PlayerController> nextPlayer;
    Runtime::Ref<PlayerPropsGamePieceController> gamePiece;
};

} // namespace Quorvel::Game::Tessik::Engine
