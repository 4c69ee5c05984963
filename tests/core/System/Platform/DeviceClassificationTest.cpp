/*
 * Checks, with a table of made-up devices, how platform name, touch support and graphics device
 * name decide the general platform type and the graphics class.
 */
#include "core/System/Platform/DeviceClassification.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

// Derives the device type from the platform name through the code under test, so the two cannot
// disagree within a case.
DeviceFacts Device(const char* _platform, const char* _graphics = "", bool _touch = false)
{
    DeviceFacts facts;
    facts.platformName = _platform;
    facts.deviceType = DeviceClassification::DeviceTypeOf(_platform);
    facts.graphicsDeviceName = _graphics;
    facts.touchSupported = _touch;
    return facts;
}

TEST(DeviceClassificationTest, PlatformAndGraphicsClassFollowTheDevice)
{
    // Touch turns a Windows PC into PC_Touch, but Android is Mobile. The spelling "aMd" still
    // gives High, so letter case does not matter, while "nvidia" on Android stays at Medium: the
    // graphics name does not lift a mobile device.
    const struct
    {
        DeviceFacts device;
        GeneralPlatformType platform;
        GraphicsSpecs graphics;
    } cases[] = {
        {Device("Linux", "NVIDIA GeForce RTX"), GeneralPlatformType::PC, GraphicsSpecs::High},
        {Device("Windows", "Radeon by aMd", true), GeneralPlatformType::PC_Touch, GraphicsSpecs::High},
        {Device("Mac OS X", "software"), GeneralPlatformType::PC, GraphicsSpecs::Medium},
        {Device("Android", "nvidia tegra", true), GeneralPlatformType::Mobile, GraphicsSpecs::Medium},
        {Device("Nintendo Switch"), GeneralPlatformType::Console, GraphicsSpecs::High},
        {Device("Emscripten"), GeneralPlatformType::UnKnown, GraphicsSpecs::Low},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(DeviceClassification::PlatformType(c.device), c.platform) << c.device.platformName;
        EXPECT_EQ(DeviceClassification::GraphicsClass(c.device), c.graphics) << c.device.platformName;
    }
    EXPECT_EQ(ToString(GeneralPlatformType::PC_Touch), "PC_Touch");
    EXPECT_EQ(ToString(GraphicsSpecs::MediumHigh), "MediumHigh");
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
