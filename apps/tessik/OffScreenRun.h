#pragma once

#include "apps/tessik/AppOptions.h"

namespace Tessik
{

// Runs like RunHeadless, but draws every frame off-screen with SDL's software renderer and writes
// frame N (--frames, 1 if not given) to options.screenshot as a PNG. Needs no display. Returns the
// process exit code: 1 when the scene is unknown or the screenshot could not be written.
int RunOffScreen(const AppOptions& options);

} // namespace Tessik
