/*
 * Carries the changed statistic through its untyped view, so one argument type serves statistics
 * with different value types.
 */
#pragma once

#include "core/Engine/Stats/IStat.h"
#include "core/System/Events/MutableEventArgs.h"

namespace Quorvel::Core::Engine
{

// Announced at a stats manager: which of its statistics changed.
class StatsChangedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    explicit StatsChangedEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
    StatsChangedEventArgs(CoreSystem::ObjectReference _owner, IStat<>* _stat)
        : MutableEventArgs(_owner), stat(_stat)
    {
    }

    IStat<>* Stat() const { return stat; }
    void SetStat(CoreSystem::ObjectReference _caller, IStat<>* _stat)
    {
        CheckOwner(_caller);
        stat = _stat;
    }

private:
    // Not owned, so the statistic must outlive any reader of these arguments. Null if only an
    // owner was given, until SetStat.
    IStat<>* stat = nullptr;
};

} // namespace Quorvel::Core::Engine
