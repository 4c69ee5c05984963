#include "apps/tessik/HeadlessRun.h"

#include "apps/tessik/GameRun.h"
#include "runtime/loop/SimulatedClock.h"

namespace Tessik
{

int RunHeadless(const AppOptions& options)
{
    Runtime::SimulatedClock clock;
    return RunGame(options, clock, nullptr, nullptr);
}

} // namespace Tessik
