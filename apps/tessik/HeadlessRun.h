#pragma once

#include "apps/tessik/AppOptions.h"

namespace Tessik
{

// Runs the game with no window or sound on the simulated clock, as fast as the machine allows, until
// the scene asks to quit or options.frames frames have run. Returns the process exit code.
int RunHeadless(const AppOptions& options);

} // namespace Tessik
