#pragma once

#include "core/System/Display/IScreen.h"
#include "core/System/Platform/DeviceFacts.h"

namespace Quorvel::Core::CoreSystem
{

// Where the system set-up finds the machine: the app installs its window's screen and the facts
// SDL reports at start; until then (headless runs, tests) a headless screen and an unknown device.
class SystemPlatform
{
public:
    static IScreen& Screen();
    // Null puts the headless screen back. The screen must outlive its use.
    static void Screen(IScreen* _screen);

    static const DeviceFacts& Device();
    static void Device(DeviceFacts _device);
};

} // namespace Quorvel::Core::CoreSystem
