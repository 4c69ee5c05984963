/*
 * Holds the arguments of the two leaderboard requests and of their common answer. Getters take no
 * caller, while each setter hands its caller to CheckOwner before it writes. An owner can
 * therefore build one object, refill it through the setters and raise it again. Numbers are stored
 * as given, with no range check here.
 */
#pragma once

#include "core/Online/Leaderboards/Leaderboard.h"
#include "core/System/Events/MutableEventArgs.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Quorvel::Core::Online
{

// Asks for a page of a statistic's ranking.
class RetrieveLeaderboardEventArgs : public CoreSystem::MutableEventArgs
{
public:
    // With only an owner given, the name is empty and both numbers are 0, ready to be filled by
    // the setters before a raise.
    explicit RetrieveLeaderboardEventArgs(CoreSystem::ObjectReference _owner, std::string _statsName = {},
                                          std::int32_t _startPosition = 0, std::int32_t _maxResultsCount = 0)
        : MutableEventArgs(_owner), statsName(std::move(_statsName)), startPosition(_startPosition),
          maxResultsCount(_maxResultsCount)
    {
    }

    // Refers to the string inside this object, so a later SetStatsName changes what the caller
    // sees; copy it to keep the name.
    const std::string& StatsName() const { return statsName; }
    std::int32_t StartPosition() const { return startPosition; }
    std::int32_t MaxResultsCount() const { return maxResultsCount; }
    void SetStatsName(CoreSystem::ObjectReference _caller, std::string _statsName)
    {
        // The check stands before the assignment, so the field is written only once CheckOwner has
        // returned.
        CheckOwner(_caller);
        statsName = std::move(_statsName);
    }
    void SetStartPosition(CoreSystem::ObjectReference _caller, std::int32_t _startPosition)
    {
        CheckOwner(_caller);
        startPosition = _startPosition;
    }
    void SetMaxResultsCount(CoreSystem::ObjectReference _caller, std::int32_t _maxResultsCount)
    {
        CheckOwner(_caller);
        maxResultsCount = _maxResultsCount;
    }

private:
    std::string statsName;
    // Counts from 0, like the Position of a LeaderboardEntry.
    std::int32_t startPosition;
    std::int32_t maxResultsCount;
};

// Asks for the rows of a statistic's ranking around the signed-in player.
class RetrieveLeaderboardAroundPlayerEventArgs : public CoreSystem::MutableEventArgs
{
public:
    // Takes no start position, because the player's own place in the ranking decides which rows
    // come back.
    explicit RetrieveLeaderboardAroundPlayerEventArgs(CoreSystem::ObjectReference _owner,
                                                      std::string _statsName = {},
                                                      std::int32_t _maxResultsCount = 0)
        : MutableEventArgs(_owner), statsName(std::move(_statsName)), maxResultsCount(_maxResultsCount)
    {
    }

    const std::string& StatsName() const { return statsName; }
    std::int32_t MaxResultsCount() const { return maxResultsCount; }
    void SetStatsName(CoreSystem::ObjectReference _caller, std::string _statsName)
    {
        CheckOwner(_caller);
        statsName = std::move(_statsName);
    }
    void SetMaxResultsCount(CoreSystem::ObjectReference _caller, std::int32_t _maxResultsCount)
    {
        CheckOwner(_caller);
        maxResultsCount = _maxResultsCount;
    }

private:
    std::string statsName;
    std::int32_t maxResultsCount;
};

// The ranking is shared and const: several receivers can hold the same one without copying its
// rows, and none can change it through this pointer.
class LeaderboardRetrievedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit LeaderboardRetrievedEventArgs(CoreSystem::ObjectReference _owner,
                                           std::shared_ptr<const Leaderboard> _leaderboadData = nullptr)
        : MutableEventArgs(_owner), leaderboardData(std::move(_leaderboadData))
    {
    }

    // Null until a ranking has been given, so test it before use. Copy the pointer to keep the
    // ranking: the reference follows the next SetLeaderboardData, while a copy still holds the
    // earlier one.
    const std::shared_ptr<const Leaderboard>& LeaderboardData() const { return leaderboardData; }
    void SetLeaderboardData(CoreSystem::ObjectReference _caller,
                            std::shared_ptr<const Leaderboard> _leaderboadData)
    {
        CheckOwner(_caller);
        leaderboardData = std::move(_leaderboadData);
    }

private:
    std::shared_ptr<const Leaderboard> leaderboardData;
};

} // namespace Quorvel::Core::Online
