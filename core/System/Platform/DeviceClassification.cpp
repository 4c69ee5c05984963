/*
 * Turns what is known about a machine into the classes the set-up works with. DeviceTypeOf maps a
 * platform name to a device type, and the other two methods take that type from DeviceFacts rather
 * than looking at the name again. So deviceType must be filled in first: left at Unknown, it gives
 * an UnKnown platform and Low graphics whatever the name says.
 */
#include "core/System/Platform/DeviceClassification.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Quorvel::Core::CoreSystem
{
namespace
{

bool IsOneOf(const std::string& _name, std::initializer_list<std::string_view> _names)
{
    // Whole names are compared, including case: "iOS" matches, "ios" does not.
    return std::find(_names.begin(), _names.end(), _name) != _names.end();
}

} // namespace

DeviceType DeviceClassification::DeviceTypeOf(const std::string& _platformName)
{
    if (IsOneOf(_platformName,
                {"PlayStation 4", "PlayStation 5", "Xbox One", "Xbox Series", "Nintendo Switch"}))
    {
        return DeviceType::Console;
    }
    if (IsOneOf(_platformName, {"iOS", "Android", "WinRT"}))
    {
        return DeviceType::Handheld;
    }
    // Linux and macOS are desktops like Windows: a Linux player is a PC here, not an unknown device.
    if (IsOneOf(_platformName, {"Windows", "Linux", "Mac OS X", "FreeBSD", "OpenBSD", "NetBSD"}))
    {
        return DeviceType::Desktop;
    }
    return DeviceType::Unknown;
}

GeneralPlatformType DeviceClassification::PlatformType(const DeviceFacts& _device)
{
    switch (_device.deviceType)
    {
    case DeviceType::Console:
        return GeneralPlatformType::Console;
    case DeviceType::Handheld:
        return GeneralPlatformType::Mobile;
    case DeviceType::Desktop:
        // Touch support matters for desktops only; consoles and handhelds keep their class with or
        // without it.
        return _device.touchSupported ? GeneralPlatformType::PC_Touch : GeneralPlatformType::PC;
    case DeviceType::Unknown:
        break;
    }
    return GeneralPlatformType::UnKnown;
}

GraphicsSpecs DeviceClassification::GraphicsClass(const DeviceFacts& _device)
{
    switch (_device.deviceType)
    {
    case DeviceType::Desktop:
    {
        std::string name = _device.graphicsDeviceName;
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII letters in a device name.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
        // A name containing "NVIDIA" is found as "nvidia" and gives High; an empty name matches
        // neither word and gives Medium.
        const bool dedicated =
            name.find("nvidia") != std::string::npos || name.find("amd") != std::string::npos;
        return dedicated ? GraphicsSpecs::High : GraphicsSpecs::Medium;
    }
    case DeviceType::Console:
        return GraphicsSpecs::High;
    case DeviceType::Handheld:
        return GraphicsSpecs::Medium;
    case DeviceType::Unknown:
        break;
    }
    return GraphicsSpecs::Low;
}

} // namespace Quorvel::Core::CoreSystem
