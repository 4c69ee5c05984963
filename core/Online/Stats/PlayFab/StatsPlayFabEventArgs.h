#pragma once

#include "core/System/Events/EventArgs.h"
#include "core/System/Events/MutableEventArgs.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quorvel::Core::Online
{

class FlushStatsEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit FlushStatsEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
};

// The game-over upload has been answered.
class StatsPlayFabGameOverServerUpdatedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit StatsPlayFabGameOverServerUpdatedEventArgs(CoreSystem::ObjectReference _owner)
        : MutableEventArgs(_owner)
    {
    }
};

// Asks for the current values of the named statistics of the signed-in player.
class StatsPlayFabGetPlayerStatisticsEventArgs : public CoreSystem::EventArgs
{
public:
    std::vector<std::string> StatNames;
};

// The statistics found, by name; a name the service has no value for is absent.
class StatsPlayFabPlayerStatisticsRetrievedEventArgs : public CoreSystem::EventArgs
{
public:
    std::map<std::string, std::int32_t> Stats;
};

} // namespace Quorvel::Core::Online
