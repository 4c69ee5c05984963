#pragma once

#include "core/System/Display/IRes.h"

namespace Quorvel::Core::CoreSystem
{

// A 720- to 960-line mode picked by the display's aspect ratio, in full screen at 30 frames per second.
class MediumRes : public IRes
{
public:
    using IRes::IRes;

    void SetTargetFrameRate() override;
    void SetResolution() override;

    static ScreenResolution ResolutionFor(float _aspectRatio);
};

} // namespace Quorvel::Core::CoreSystem
