#pragma once

#include "core/Engine/Stats/StatBase.h"
#include "core/Engine/Stats/StatChangedEventArgs.h"
#include "runtime/events/Event.h"

#include <optional>

namespace Quorvel::Core::Engine
{

// What every statistic kind adds to StatBase<int>: its own StatUpdatedEvent, raised after the
// manager's announcement with the kind's own argument object (made at creation; deferred readers keep
// a pointer to it). Derive as `class StatX : public StatKind<StatX>`.
template <class Kind> class StatKind : public StatBase<int>
{
public:
    Runtime::Event<StatChangedEventArgs<Kind, int>> StatUpdatedEvent;

    void UpdateStat(int _value) override
    {
        StatBase<int>::UpdateStat(_value);
        if (StatUpdatedEvent.HasSubscribers() && statUpdatedEventArgs)
        {
            StatUpdatedEvent.Raise(static_cast<Kind*>(this), *statUpdatedEventArgs);
        }
    }

protected:
    void Awake() override
    {
        statUpdatedEventArgs.emplace(this, static_cast<Kind*>(this));
        StatBase<int>::Awake();
    }

private:
    std::optional<StatChangedEventArgs<Kind, int>> statUpdatedEventArgs;
};

} // namespace Quorvel::Core::Engine
