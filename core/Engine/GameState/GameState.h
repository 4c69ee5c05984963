/*
 * Names the states of a game, which also key the manager's commands.
 */
#pragma once

#include <cstdint>

namespace Quorvel::Core::Engine
{

enum class GameState : std::int32_t
{
    NotStarted = 0,
    Started = 1,
    Paused = 2,
    Ended = 3,
};

} // namespace Quorvel::Core::Engine
