/*
 * Sums the frames' durations afresh on each call; the result is not clamped, so it can go
 * negative.
 */
#include "game/Engine/Game/Session/SessionConfig.h"

namespace Quorvel::Game::Tessik::Engine
{

double SessionConfig::RemainingTime() const
{
    double played = 0;
    for (const auto& frame : frames)
    {
        played += frame->SessionDuration;
    }
    return SessionDuration - played - SessionTimeOffset;
}

} // namespace Quorvel::Game::Tessik::Engine
