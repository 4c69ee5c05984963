#pragma once

#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceUnSelectedEventArgs.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceBehaviourBase.h"
#include "runtime/events/EventHandler.h"
#include "runtime/space/Color.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerPropsGamePieceSkinMetaData;

// Tints the piece's sprite with its skin's selected or unselected colour, read from the current skin
// at each change.
class PlayerPropsGamePieceSelectionBehaviour : public PlayerPropsGamePieceBehaviourBase
{
public:
    void Init() override {}

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args);
    void HandleUnSelected(Runtime::EventSender _sender, GamePieceUnSelectedEventArgs& _args);
    void Tint(Runtime::Color PlayerPropsGamePieceSkinMetaData::*_color) const;

    Runtime::EventHandler<GamePieceSelectedEventArgs>* selectedEventHandlerToken = nullptr;
    Runtime::EventHandler<GamePieceUnSelectedEventArgs>* unSelectedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
