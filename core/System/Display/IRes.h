#pragma once

#include "core/System/Display/IScreen.h"

namespace Quorvel::Core::CoreSystem
{

// A screen-resolution and frame-rate preset, applied to the screen it was made for.
class IRes
{
public:
    explicit IRes(IScreen& _screen) : screen(_screen) {}
    virtual ~IRes() = default;

    virtual void SetTargetFrameRate() = 0;
    virtual void SetResolution() = 0;

protected:
    // The main display's width over its height as 32-bit floats, as the preset tables compare it.
    float AspectRatio() const;

    IScreen& screen;
};

} // namespace Quorvel::Core::CoreSystem
