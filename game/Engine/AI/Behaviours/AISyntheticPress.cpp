/*
 * Turns a piece or a point into a world position and raises a mouse press there on the player's
 * behalf. Both public methods differ just in how they find that position and meet in At, which
 * fills the caller's arguments and hands them to MouseDown.
 */
#include "game/Engine/AI/Behaviours/AISyntheticPress.h"

#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Common/CellConversion.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "runtime/object/Transform.h"

namespace Quorvel::Game::Tessik::Engine
{

void AISyntheticPress::OnGamePiece(Runtime::EventSender _presser, PlayerInputMouseDownEventArgs& _args,
                                   PlayerController& _player, const PlayerPropsGamePieceController& _piece)
{
    At(_presser, _args, _player, _piece.Transform().Position());
}

void AISyntheticPress::OnTile(Runtime::EventSender _presser, PlayerInputMouseDownEventArgs& _args,
                              PlayerController& _player, const LevelPropsTileData& _tile)
{
    At(_presser, _args, _player, _tile.Tilemap()->GetCellCenterWorld(ToTilemapCell(_tile.CellPosition())));
}

void AISyntheticPress::At(Runtime::EventSender _presser, PlayerInputMouseDownEventArgs& _args,
                          PlayerController& _player, Runtime::Vector3 _worldPosition)
{
    // The argument object is reused between presses, so position and button are both written
    // before MouseDown passes it on; otherwise it would still hold the previous press.
    _args.SetMousePosition(_presser, _worldPosition);
    _args.SetMouseButton(_presser, 0);
    _player.MouseDown(_presser, _args);
}

} // namespace Quorvel::Game::Tessik::Engine
