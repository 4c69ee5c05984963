#pragma once

#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "runtime/events/EventSender.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerController;
class PlayerPropsGamePieceController;

// The computer's presses: the same MouseDownEvent of its player that a human press raises, so the
// move input judges them exactly alike. _args is the presser's own reusable argument object.
class AISyntheticPress
{
public:
    // At the piece's world position.
    static void OnGamePiece(Runtime::EventSender _presser, PlayerInputMouseDownEventArgs& _args,
                            PlayerController& _player, const PlayerPropsGamePieceController& _piece);
    // At the centre of the point's cell on its tile map.
    static void OnTile(Runtime::EventSender _presser, PlayerInputMouseDownEventArgs& _args,
                       PlayerController& _player, const LevelPropsTileData& _tile);

private:
    static void At(Runtime::EventSender _presser, PlayerInputMouseDownEventArgs& _args,
                   PlayerController& _player, Runtime::Vector3 _worldPosition);
};

} // namespace Quorvel::Game::Tessik::Engine
