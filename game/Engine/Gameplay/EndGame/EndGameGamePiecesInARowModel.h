#pragma once

#include "game/Engine/GamePiecesInARowType.h"
#include "game/Engine/Gameplay/EndGame/EndGameBase.h"

namespace Quorvel::Game::Tessik::Engine
{

// The winner's pieces stand in a row of the given kind.
class EndGameGamePiecesInARowModel : public EndGameBase
{
public:
    EndGameGamePiecesInARowModel(Runtime::Ref<PlayerController> _player, GamePiecesInARowType _rowType)
        : EndGameBase(_player), RowType(_rowType)
    {
    }

    GamePiecesInARowType RowType;
};

} // namespace Quorvel::Game::Tessik::Engine
