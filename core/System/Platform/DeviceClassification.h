#pragma once

#include "core/System/Platform/DeviceFacts.h"
#include "core/System/Platform/GeneralPlatformType.h"
#include "core/System/Platform/GraphicsSpecs.h"

namespace Quorvel::Core::CoreSystem
{

// The system manager's rules for the platform and graphics classes.
class DeviceClassification
{
public:
    // Consoles, handhelds and desktops by their SDL platform name.
    static DeviceType DeviceTypeOf(const std::string& _platformName);
    // Consoles, then mobiles, then desktops (with or without touch); anything else is unknown.
    static GeneralPlatformType PlatformType(const DeviceFacts& _device);
    // Desktops with an nvidia or amd device and consoles are High, other desktops and handhelds
    // Medium, unknown devices Low. Never Custom or UltraHigh.
    static GraphicsSpecs GraphicsClass(const DeviceFacts& _device);
};

} // namespace Quorvel::Core::CoreSystem
