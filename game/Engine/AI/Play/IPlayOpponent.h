#pragma once

#include "game/Engine/AI/Play/PlayMove.h"
#include "game/Engine/AI/Play/PlayPosition.h"

#include <optional>
#include <string>

namespace Quorvel::Game::Tessik::Engine
{

// Someone who plays a seat of a rules-level round.
class IPlayOpponent
{
public:
    virtual ~IPlayOpponent() = default;
    virtual std::string Name() const = 0;
    // The move of the player on turn; none or an illegal move forfeits the round, as a turn
    // that never completes runs out of time.
    virtual std::optional<PlayMove> ChooseMove(const PlayPosition& _position) = 0;
    // The seat is gone: a search still running may end at once (its move is not wanted). Only the
    // opponents that search for long have anything to stop.
    virtual void Abandon() {}
};

} // namespace Quorvel::Game::Tessik::Engine
