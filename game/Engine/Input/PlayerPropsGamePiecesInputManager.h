#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceUnSelectedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector3.h"

#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;
class PlayerPropsGamePieceController;
class PlayerPropsGamePiecesManager;

// Turns a player's press into the selection of one of the player's pieces: a spare one always, a
// deployed one only when the current phase allows moving pieces on the board.
class PlayerPropsGamePiecesInputManager : public Core::Engine::ManagerBase
{
public:
    Runtime::Ref<PlayerPropsGamePiecesManager> gamePiecesManager;
    Runtime::Ref<PlayerController> playerController;

    // True when the press selected a piece.
    bool CheckClickPosition(Runtime::Vector3 _touchPos);

protected:
    void Awake() override;

private:
    void HandleMouseDown(Runtime::EventSender _sender, PlayerInputMouseDownEventArgs& _args);
    PlayerPropsGamePieceController* FindSelectablePiece(Runtime::Vector3 _touchPos) const;

    // The piece this manager selected last; never cleared.
    Runtime::Ref<PlayerPropsGamePieceController> lastSeletcted;
    std::optional<GamePieceSelectedEventArgs> gamePieceSelectedEventArgs;
    std::optional<GamePieceUnSelectedEventArgs> gamePieceUnSelectedEventArgs;
    Runtime::EventHandler<PlayerInputMouseDownEventArgs>* mouseDownEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
