#pragma once

#include "core/Engine/Stats/StatElapseTime.h"
#include "core/Engine/Stats/StatKind.h"

namespace Quorvel::Core::Engine
{

// A grade computed from how long the game took.
class StatGradeBase : public StatKind<StatGradeBase>
{
public:
    virtual void ComputeGrade() = 0;

protected:
    // For an elapse-time statistic's StatUpdatedEvent.
    void HandleElapseTime_StatUpdatedEvent(Runtime::EventSender, StatChangedEventArgs<StatElapseTime, int>&)
    {
        ComputeGrade();
    }
};

} // namespace Quorvel::Core::Engine
