#pragma once

#include <cstdint>

namespace Tessik::Backend
{

// A ranking orders entries by value, highest first, ties by the older player first. Each entry
// gets one 63-bit sort key (ascending = better) and ranks are counted through a tree of counts over
// the key's bytes: level L counts the entries under each (key >> 8L) prefix. A player's rank is
// then the sum of at most 255 sibling counts per level, whatever the number of players.
struct RankKey
{
    static constexpr int levels = 7;
    static constexpr int bitsPerLevel = 8;
    static constexpr std::int64_t maxPlayerKey = (std::int64_t{1} << 31) - 1;

    static std::int64_t Of(std::int32_t _value, std::int64_t _playerKey)
    {
        const auto inverted = static_cast<std::uint64_t>(std::int64_t{INT32_MAX} - _value);
        return static_cast<std::int64_t>((inverted << 31) | static_cast<std::uint64_t>(_playerKey));
    }
    static std::int64_t Prefix(std::int64_t _key, int _level) { return _key >> (bitsPerLevel * _level); }
    // First prefix of the level that shares the parent of _key's prefix.
    static std::int64_t FirstSibling(std::int64_t _key, int _level)
    {
        return Prefix(_key, _level) & ~std::int64_t{(1 << bitsPerLevel) - 1};
    }
};

} // namespace Tessik::Backend
