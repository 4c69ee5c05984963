/*
 * Applies fixed values without consulting the display, and also requests a 30 Hz refresh rate.
 */
#include "core/System/Display/LowRes.h"

namespace Quorvel::Core::CoreSystem
{

void LowRes::SetTargetFrameRate()
{
    screen.VSync(false);
    screen.TargetFrameRate(30);
}

void LowRes::SetResolution()
{
    screen.SetResolution(852, 480, true, 30);
}

} // namespace Quorvel::Core::CoreSystem
