/*
 * Gives player one a stats manager type separate from player two's.
 */
#pragma once

#include "core/Engine/Stats/StatsManagerBase.h"

namespace Quorvel::Core::Engine
{

class PlayerOneStatsManager : public StatsManagerBase<PlayerOneStatsManager>
{
};

} // namespace Quorvel::Core::Engine
