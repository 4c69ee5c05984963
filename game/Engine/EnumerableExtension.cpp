/*
 * Builds groups of neighbouring integers in one pass over the source, testing each item against
 * the groups made so far.
 */
#include "game/Engine/EnumerableExtension.h"

#include <algorithm>
#include <stdexcept>

namespace Quorvel::Game::Tessik::TessikSystem::Extensions
{

std::vector<std::vector<std::int32_t>>
EnumerableExtension::GetSequences(const std::vector<std::int32_t>& source)
{
    if (source.empty())
    {
        throw std::invalid_argument("Sequence contains no elements");
    }
    std::vector<std::vector<std::int32_t>> groups;
    for (const std::int32_t item : source)
    {
        bool joined = false;
        for (auto& group : groups)
        {
            // A repeated value differs by 0 and so does not match itself: 4, 4 gives two groups,
            // and a later 5 joins both.
            const bool neighbour =
                std::any_of(group.begin(), group.end(),
                            [item](std::int32_t _value) { return _value - item == 1 || item - _value == 1; });
            if (neighbour)
            {
                group.push_back(item);
                joined = true;
            }
        }
        // Each item thus ends up in at least one group.
        if (!joined)
        {
            groups.push_back({item});
        }
    }
    return groups;
}

} // namespace Quorvel::Game::Tessik::TessikSystem::Extensions
