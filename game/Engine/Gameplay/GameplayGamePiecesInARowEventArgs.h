/*
 * Names the player whose pieces form a row and the kind of row. The object can be built empty and
 * refilled by its owner before each raise, and both setters call CheckOwner before they write.
 */
#pragma once

#include "core/System/Events/MutableEventArgs.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// A player's pieces stand in a row.
class GameplayGamePiecesInARowEventArgs : public Core::CoreSystem::MutableEventArgs
{
public:
    explicit GameplayGamePiecesInARowEventArgs(
        Core::CoreSystem::ObjectReference _owner, Runtime::Ref<PlayerController> _player = nullptr,
        GamePiecesInARowType _rowType = GamePiecesInARowType::NotInARow)
        : MutableEventArgs(_owner), player(_player), rowType(_rowType)
    {
    }

    // Null until a player is given, either at construction or through SetPlayer.
    PlayerController* Player() const { return player.Get(); }
    GamePiecesInARowType RowType() const { return rowType; }

    void SetPlayer(Core::CoreSystem::ObjectReference _caller, Runtime::Ref<PlayerController> _player)
    {
        CheckOwner(_caller);
        // Leaves rowType as it was, so an owner reusing the object must set both fields.
        player = _player;
    }
    void SetRowType(Core::CoreSystem::ObjectReference _caller, GamePiecesInARowType _rowType)
    {
        CheckOwner(_caller);
        rowType = _rowType;
    }

private:
    Runtime::Ref<PlayerController> player;
    GamePiecesInARowType rowType;
};

} // namespace Quorvel::Game::Tessik::Engine
