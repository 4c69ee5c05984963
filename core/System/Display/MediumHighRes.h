#pragma once

#include "core/System/Display/HighRes.h"

namespace Quorvel::Core::CoreSystem
{

// HighRes at 30 frames per second.
class MediumHighRes : public HighRes
{
public:
    using HighRes::HighRes;

    void SetTargetFrameRate() override
    {
        screen.VSync(false);
        screen.TargetFrameRate(30);
    }
};

} // namespace Quorvel::Core::CoreSystem
