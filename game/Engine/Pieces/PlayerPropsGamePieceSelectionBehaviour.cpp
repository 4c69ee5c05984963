/*
 * Colours the piece to match its selection: the controller's two events reach handlers that each
 * pick a colour member, and Tint applies it to the sprite. No selection state is kept here, so the
 * last event handled decides the colour.
 */
#include "game/Engine/Pieces/PlayerPropsGamePieceSelectionBehaviour.h"

#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerPropsGamePieceSelectionBehaviour::Awake()
{
    AttachToController(gamePieceController.Get());
    Core::CoreSystem::IDeferedEventQueueManager& queue = DeferedEventQueueManagerRef();
    selectedEventHandlerToken =
        &queue.Subscribe(*gamePieceController, gamePieceController->SelectedEvent, this,
                         &PlayerPropsGamePieceSelectionBehaviour::HandleSelected);
    unSelectedEventHandlerToken =
        &queue.Subscribe(*gamePieceController, gamePieceController->UnSelectedEvent, this,
                         &PlayerPropsGamePieceSelectionBehaviour::HandleUnSelected);
}

void PlayerPropsGamePieceSelectionBehaviour::Start()
{
    // The first tint waits for Start because the skin can still be replaced while the piece's
    // behaviours run Awake.
    Tint(&PlayerPropsGamePieceSkinMetaData::unSelectedColor);
}

void PlayerPropsGamePieceSelectionBehaviour::HandleSelected(Runtime::EventSender, GamePieceSelectedEventArgs&)
{
    Tint(&PlayerPropsGamePieceSkinMetaData::selectedColor);
}

void PlayerPropsGamePieceSelectionBehaviour::HandleUnSelected(Runtime::EventSender,
                                                              GamePieceUnSelectedEventArgs&)
{
    Tint(&PlayerPropsGamePieceSkinMetaData::unSelectedColor);
}

// Taking a pointer to member lets one body serve both colours. The metadata, its skin and the
// skin's renderer must be set before the call.
void PlayerPropsGamePieceSelectionBehaviour::Tint(
    Runtime::Color PlayerPropsGamePieceSkinMetaData::*_color) const
{
    const PlayerPropsGamePieceSkinMetaData& skin = *gamePieceController->MetaData()->Skin;
    skin.SpriteRenderer->Color(skin.*_color);
}

} // namespace Quorvel::Game::Tessik::Engine
