#pragma once

#include "apps/tessik/AppOptions.h"

namespace Tessik
{

// Runs the game in a window on the real clock. Returns the process exit code.
int RunWindowed(const AppOptions& options);

} // namespace Tessik
