#pragma once

#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

// The computer opponent's settings asset.
struct AISettings
{
    std::int32_t minMaxDepth = 20;
    std::int32_t timeout = 10000; // milliseconds per decision step
    // Nodes one decision's tree may hold before generation stops as if timed out: the tree keeps
    // every board, so without a cap a long time-out on a many-core machine runs out of memory.
    // 1 << 26 nodes are 3 GiB.
    std::int64_t maxTreeNodes = std::int64_t{1} << 26;
};

} // namespace Quorvel::Game::Tessik::Engine
