#pragma once

#include "core/System/Display/IRes.h"

namespace Quorvel::Core::CoreSystem
{

// A 1080-line mode picked by the aspect ratio when the display supports one at least that large,
// else 1280 x 720; full screen at 60 frames per second.
class HighRes : public IRes
{
public:
    using IRes::IRes;

    void SetTargetFrameRate() override;
    void SetResolution() override;

    static ScreenResolution ResolutionFor(float _aspectRatio,
                                          const std::vector<ScreenResolution>& _supported);
};

} // namespace Quorvel::Core::CoreSystem
