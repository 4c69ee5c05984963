#pragma once

#include <cstdint>
#include <vector>

namespace Quorvel::Game::Tessik::TessikSystem::Extensions
{

class EnumerableExtension
{
public:
    // Groups values that differ by exactly 1 from a value already in a group. An item may join
    // several groups and groups never merge, so the answer depends on the order of the source
    // (1, 3, 2 gives (1, 2) and (3, 2)). Throws std::invalid_argument on an empty source.
    static std::vector<std::vector<std::int32_t>> GetSequences(const std::vector<std::int32_t>& source);
};

} // namespace Quorvel::Game::Tessik::TessikSystem::Extensions
