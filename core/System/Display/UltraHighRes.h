#pragma once

#include "core/System/Display/IRes.h"

#include <stdexcept>

namespace Quorvel::Core::CoreSystem
{

// Reserved preset: choosing it is a set-up error, reported at start.
class UltraHighRes : public IRes
{
public:
    using IRes::IRes;

    void SetTargetFrameRate() override
    {
        throw std::logic_error("UltraHighRes.SetTargetFrameRate is not implemented");
    }
    void SetResolution() override { throw std::logic_error("UltraHighRes.SetResolution is not implemented"); }
};

} // namespace Quorvel::Core::CoreSystem
