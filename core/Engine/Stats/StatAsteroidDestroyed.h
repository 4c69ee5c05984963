#pragma once

#include "core/Engine/Stats/StatKind.h"

namespace Quorvel::Core::Engine
{

// A plain counter.
class StatAsteroidDestroyed : public StatKind<StatAsteroidDestroyed>
{
};

} // namespace Quorvel::Core::Engine
