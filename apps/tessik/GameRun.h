#pragma once

#include "apps/tessik/AppOptions.h"

namespace Runtime
{
class Clock;
class FramePresenter;
class InputSource;
} // namespace Runtime

namespace Tessik
{

// Loads options.scene and runs frames on the given clock until the scene asks to quit, options.frames
// frames have run or a quit signal arrived (QuitSignals); prints one summary line. The presenter and the
// input source may be null (headless). Returns the process exit code. Every mode of the app goes through
// here.
int RunGame(const AppOptions& options, Runtime::Clock& clock, Runtime::FramePresenter* presenter,
            Runtime::InputSource* input);

} // namespace Tessik
