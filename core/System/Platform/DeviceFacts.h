#pragma once

#include <string>

namespace Quorvel::Core::CoreSystem
{

enum class DeviceType
{
    Unknown,
    Handheld,
    Console,
    Desktop,
};

// What the engine reports about the machine; the app fills it from SDL at start.
struct DeviceFacts
{
    // SDL's platform name: "Linux", "Windows", "Mac OS X", "iOS", "Android", ...
    std::string platformName = "Unknown";
    DeviceType deviceType = DeviceType::Unknown;
    std::string graphicsDeviceName;
    bool touchSupported = false;
    bool isDebugBuild = false;
};

} // namespace Quorvel::Core::CoreSystem
