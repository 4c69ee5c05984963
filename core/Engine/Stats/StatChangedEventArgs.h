#pragma once

#include "core/System/Events/MutableEventArgs.h"

namespace Quorvel::Core::Engine
{

// Announced on a statistic itself, typed by its class (T1) and value type (T2).
template <class T1, class T2> class StatChangedEventArgs : public CoreSystem::MutableEventArgs
{
public:
    using ValueType = T2;

    explicit StatChangedEventArgs(CoreSystem::ObjectReference _owner) : MutableEventArgs(_owner) {}
    StatChangedEventArgs(CoreSystem::ObjectReference _owner, T1* _stat)
        : MutableEventArgs(_owner), stat(_stat)
    {
    }

    T1* Stat() const { return stat; }
    void SetStat(CoreSystem::ObjectReference _caller, T1* _stat)
    {
        CheckOwner(_caller);
        stat = _stat;
    }

private:
    T1* stat = nullptr;
};

} // namespace Quorvel::Core::Engine
