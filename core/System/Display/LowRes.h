#pragma once

#include "core/System/Display/IRes.h"

namespace Quorvel::Core::CoreSystem
{

// 852 x 480 in full screen at 30 frames per second.
class LowRes : public IRes
{
public:
    using IRes::IRes;

    void SetTargetFrameRate() override;
    void SetResolution() override;
};

} // namespace Quorvel::Core::CoreSystem
