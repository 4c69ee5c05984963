#pragma once

#include "core/System/Display/MediumRes.h"

namespace Quorvel::Core::CoreSystem
{

// MediumRes at 60 frames per second.
class MediumFastRes : public MediumRes
{
public:
    using MediumRes::MediumRes;

    void SetTargetFrameRate() override
    {
        screen.VSync(false);
        screen.TargetFrameRate(60);
    }
};

} // namespace Quorvel::Core::CoreSystem
