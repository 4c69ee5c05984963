#pragma once

#include "core/System/Display/IRes.h"

#include <stdexcept>

namespace Quorvel::Core::CoreSystem
{

// Reserved preset: choosing it is a set-up error, reported at start.
class CustomRes : public IRes
{
public:
    using IRes::IRes;

    void SetTargetFrameRate() override
    {
        throw std::logic_error("CustomRes.SetTargetFrameRate is not implemented");
    }
    void SetResolution() override { throw std::logic_error("CustomRes.SetResolution is not implemented"); }
};

} // namespace Quorvel::Core::CoreSystem
