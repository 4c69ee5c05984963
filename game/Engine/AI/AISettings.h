#pragma once

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// The computer opponent's settings asset.
struct AISettings
{
    std::int32_t minMaxDepth = 20;
    std::int32_t timeout = 10000; // milliseconds per decision step
    // Bytes one decision's tree may hold before generation stops as if timed out: the tree keeps
    // every board, so without a cap a long time-out on a many-core machine runs out of memory.
    // All trees alive at once also share the process's own cap (AIMinMaxNodeArena::ProcessCapBytes).
    std::int64_t maxTreeBytes = std::int64_t{512} << 20;
};

} // namespace Quorvel::Game::Tessik::Engine
