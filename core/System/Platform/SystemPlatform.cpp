/*
 * Holds the process-wide screen and device facts behind static getters and setters. Device()
 * returns a reference to the one stored object, so a reference kept by a caller shows facts
 * installed later.
 */
#include "core/System/Platform/SystemPlatform.h"

#include "core/System/Display/HeadlessScreen.h"

namespace Quorvel::Core::CoreSystem
{
namespace
{

HeadlessScreen headlessScreen;
IScreen* currentScreen = &headlessScreen;
DeviceFacts currentDevice;

} // namespace

IScreen& SystemPlatform::Screen()
{
    return *currentScreen;
}

void SystemPlatform::Screen(IScreen* _screen)
{
    // The pointer is therefore never null, which lets Screen() dereference it without a check.
    currentScreen = _screen != nullptr ? _screen : &headlessScreen;
}

const DeviceFacts& SystemPlatform::Device()
{
    return currentDevice;
}

void SystemPlatform::Device(DeviceFacts _device)
{
    currentDevice = std::move(_device);
}

} // namespace Quorvel::Core::CoreSystem
