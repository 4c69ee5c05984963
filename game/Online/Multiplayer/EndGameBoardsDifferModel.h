#pragma once

#include "game/Engine/Gameplay/EndGame/EndGameBase.h"

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// The two devices' boards disagreed after a turn: the round ends as a draw (no winner) rather than
// going on with two different boards.
class EndGameBoardsDifferModel : public Engine::EndGameBase
{
public:
    EndGameBoardsDifferModel() : EndGameBase(nullptr) {}
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
