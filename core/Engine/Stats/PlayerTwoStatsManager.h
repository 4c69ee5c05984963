/*
 * Gives player two a stats manager type separate from player one's.
 */
#pragma once

#include "core/Engine/Stats/StatsManagerBase.h"

namespace Quorvel::Core::Engine
{

class PlayerTwoStatsManager : public StatsManagerBase<PlayerTwoStatsManager>
{
};

} // namespace Quorvel::Core::Engine
