/*
 * Plain value types that carry data in and out of StorageTransaction's methods, with no behaviour
 * of their own. Numbers and enums start from a default, so a record filled in field by field holds
 * no indeterminate value. An empty optional means absent, which differs from an empty string.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Tessik::Backend
{

// Times are milliseconds since the Unix epoch, UTC.
using TimeMs = std::int64_t;
using PlayerKey = std::int64_t;

// The numbers are written out so that adding or reordering entries leaves the others' values
// alone.
enum class LoginKind : std::int64_t
{
    CustomId = 1,
    AndroidDevice = 2,
    Google = 3,
    IOSDevice = 4,
    GameCenter = 5
};

struct PlayerRecord
{
    PlayerKey key = 0;
    std::string titleId;
    std::string playFabId;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    TimeMs created = 0;
    TimeMs lastLogin = 0;
};

struct SessionRecord
{
    PlayerKey player = 0;
    TimeMs expires = 0;
};

enum class StatisticAggregation
{
    Last,
    Sum,
    Max,
    Min
};

struct StatisticUpdate
{
    std::string name;
    std::int64_t version = 0;
    std::int32_t value = 0;
    StatisticAggregation aggregation = StatisticAggregation::Last;
};

// A stored value; a value of an older version than the statistic's current one counts as reset.
struct StatisticValue
{
    std::string name;
    std::int64_t version = 0;
    std::int32_t value = 0;
};

struct LeaderboardRow
{
    std::string playFabId;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    std::int32_t value = 0;
    std::int64_t position = 0;
};

struct DataRecord
{
    std::string key;
    std::string value;
    TimeMs updated = 0;
};

enum class EventKind : std::int64_t
{
    Player = 1,
    Title = 2
};

struct EventRecord
{
    std::string titleId;
    // Empty for an event tied to no player; a key of 0 would be a value, not an absence.
    std::optional<PlayerKey> player;
    EventKind kind = EventKind::Player;
    std::string name;
    std::string bodyJson;
    TimeMs created = 0;
};

} // namespace Tessik::Backend
