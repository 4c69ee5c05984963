/*
 * Picks a target mode from the display's aspect ratio and keeps it if one listed mode is at least
 * as wide and as high. Otherwise, as with an empty list, the result is 1280 x 720.
 */
#include "core/System/Display/HighRes.h"

#include <algorithm>

namespace Quorvel::Core::CoreSystem
{

void HighRes::SetTargetFrameRate()
{
    screen.VSync(false);
    screen.TargetFrameRate(60);
}

void HighRes::SetResolution()
{
    const auto target = ResolutionFor(AspectRatio(), screen.SupportedResolutions());
    screen.SetResolution(target.width, target.height, true, 0);
}

ScreenResolution HighRes::ResolutionFor(float _aspectRatio, const std::vector<ScreenResolution>& _supported)
{
    ScreenResolution target{1440, 1080, 0};
    if (_aspectRatio >= 1.7f)
    {
        target = {1920, 1080, 0};
    }
    else if (_aspectRatio == 1.6f)
    {
        // 1920 / 1200 rounds to the same float as 1.6f, so the exact comparison holds; 1280 / 768,
        // about 1.67, goes to the next branch.
        target = {1920, 1200, 0};
    }
    else if (_aspectRatio > 1.6f)
    {
        target = {1280, 768, 0};
    }
    else if (_aspectRatio >= 1.5f)
    {
        target = {1620, 1080, 0};
    }
    const bool supported =
        std::any_of(_supported.begin(), _supported.end(),
                    [&](const ScreenResolution& _mode)
                    { return _mode.width >= target.width && _mode.height >= target.height; });
    return supported ? target : ScreenResolution{1280, 720, 0};
}

} // namespace Quorvel::Core::CoreSystem
