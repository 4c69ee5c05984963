/*
 * Chooses a fixed mode from the aspect ratio alone, without consulting the display's list of
 * supported modes.
 */
#include "core/System/Display/MediumRes.h"

namespace Quorvel::Core::CoreSystem
{

void MediumRes::SetTargetFrameRate()
{
    screen.VSync(false);
    screen.TargetFrameRate(30);
}

void MediumRes::SetResolution()
{
    const auto target = ResolutionFor(AspectRatio());
    screen.SetResolution(target.width, target.height, true, 0);
}

ScreenResolution MediumRes::ResolutionFor(float _aspectRatio)
{
    if (_aspectRatio >= 1.7f)
    {
        return {1280, 720, 0};
    }
    // Ratios from 1.7 up have already returned, so this takes those between 1.6 and 1.7, such as
    // 1280 / 768.
    if (_aspectRatio > 1.6f)
    {
        return {1280, 768, 0};
    }
    if (_aspectRatio == 1.6f)
    {
        return {1280, 800, 0};
    }
    if (_aspectRatio >= 1.5f)
    {
        return {1440, 960, 0};
    }
    return {1024, 768, 0};
}

} // namespace Quorvel::Core::CoreSystem
