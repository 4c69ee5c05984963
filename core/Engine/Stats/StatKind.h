#pragma once

#include "core/Engine/Stats/StatBase.h"
#include "core/Engine/Stats/StatChangedEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Core::Engine
{

// What every statistic kind adds to StatBase<int>: its own StatUpdatedEvent, raised after the
// manager's announcement. Derive as `class StatX : public StatKind<StatX>`.
template <class Kind> class StatKind : public StatBase<int>
{
public:
    Runtime::Event<StatChangedEventArgs<Kind, int>> StatUpdatedEvent;

    void UpdateStat(int _value) override
    {
        StatBase<int>::UpdateStat(_value);
        StatChangedEventArgs<Kind, int> args(this, static_cast<Kind*>(this));
        if (StatUpdatedEvent.HasSubscribers())
        {
            StatUpdatedEvent.Raise(static_cast<Kind*>(this), args);
        }
    }
};

} // namespace Quorvel::Core::Engine
