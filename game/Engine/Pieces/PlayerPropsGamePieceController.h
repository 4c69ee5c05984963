#pragma once

#include "core/Engine/Common/MVCBase/EntityControllerBase.h"
#include "game/Engine/Pieces/GamePieceMoveCompletedEventArgs.h"
#include "game/Engine/Pieces/GamePieceMoveEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceUnSelectedEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Collider2D.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerPropsGamePieceMetaData;

// The hub of one game piece. AlwaysUpdate stays false, so the piece's behaviours, its motion among
// them, freeze while the game is not Started.
class PlayerPropsGamePieceController : public Core::Engine::EntityControllerBase
{
public:
    // On the piece's own scene object: the hit test of a press.
    Runtime::Collider2D* Collider() const { return collider.Get(); }
    PlayerPropsGamePieceMetaData* MetaData() const { return metaData.Get(); }

    Runtime::Event<GamePieceSelectedEventArgs> SelectedEvent;
    Runtime::Event<GamePieceUnSelectedEventArgs> UnSelectedEvent;
    Runtime::Event<GamePieceMoveEventArgs> MoveEvent;
    Runtime::Event<GamePieceMoveCompletedEventArgs> MoveCompletedEvent;

    void Selected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args)
    {
        SelectedEvent.Raise(_sender, _args);
    }
    void UnSelected(Runtime::EventSender _sender, GamePieceUnSelectedEventArgs& _args)
    {
        UnSelectedEvent.Raise(_sender, _args);
    }
    void Move(Runtime::EventSender _sender, GamePieceMoveEventArgs& _args)
    {
        MoveEvent.Raise(_sender, _args);
    }
    void MoveCompleted(Runtime::EventSender _sender, GamePieceMoveCompletedEventArgs& _args)
    {
        MoveCompletedEvent.Raise(_sender, _args);
    }

protected:
    void Awake() override;

private:
    Runtime::Ref<Runtime::Collider2D> collider;
    Runtime::Ref<PlayerPropsGamePieceMetaData> metaData;
};

} // namespace Quorvel::Game::Tessik::Engine
