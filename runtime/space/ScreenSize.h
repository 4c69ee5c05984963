#pragma once

namespace Runtime
{

// The drawable area in pixels. Headless runs keep the default.
struct ScreenSize
{
    int width = 1280;
    int height = 720;

    float Aspect() const
    {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

} // namespace Runtime
