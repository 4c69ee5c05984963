#pragma once

#include "core/Engine/Stats/StatKind.h"

namespace Quorvel::Core::Engine
{

// A best score: writing Value does nothing, only UpdateStat changes it.
class StatHighestScore : public StatKind<StatHighestScore>
{
public:
    using StatKind::Value;
    void Value(int) override {}
};

} // namespace Quorvel::Core::Engine
