#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/Input/TileSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceMoveEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceUnSelectedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"

#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;
class PlayerMetaData;

// Keeps its player's selected piece and, when its player selects a target point, orders the piece to
// move there. Every player's behaviour hears every tile selection; only the presser's acts.
class PlayerSelectionBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<PlayerMetaData> playerMetaData;
    Runtime::Ref<PlayerController> playerController;

    void Init() override;

protected:
    void Awake() override;

private:
    void HandleSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args);
    void HandleUnSelected(Runtime::EventSender _sender, GamePieceUnSelectedEventArgs& _args);
    void HandleTileSelected(Runtime::EventSender _sender, TileSelectedEventArgs& _args);

    Runtime::EventHandler<GamePieceSelectedEventArgs>* gamePieceSelectedEventHandlerToken = nullptr;
    Runtime::EventHandler<GamePieceUnSelectedEventArgs>* gamePieceUnSelectedEventHandlerToken = nullptr;
    Runtime::EventHandler<TileSelectedEventArgs>* tileSelectedEventHandlerToken = nullptr;
    std::optional<GamePieceMoveEventArgs> gamePieceMoveEventArgs;
};

} // namespace Quorvel::Game::Tessik::Engine
