#pragma once

#include <string>
#include <vector>

namespace Runtime
{

struct Resolution
{
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

// Facts about the device that display presets choose from.
struct DisplayInfo
{
    Resolution current;                // the main display's desktop mode
    std::vector<Resolution> supported; // in the order the display lists them, largest first
    std::string graphicsDeviceName;    // SDL names the renderer back end, not the vendor
};

} // namespace Runtime
