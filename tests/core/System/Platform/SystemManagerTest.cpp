/*
 * Checks what the system manager makes of the device and screen it is given. The tests place both
 * in SystemPlatform, build an object with metadata and manager, and then read the metadata, the
 * screen and the log. The preset for the graphics class reaches the screen only when
 * autoSetResolution is set.
 */
#include "core/System/Platform/SystemManager.h"

#include "core/System/Display/HeadlessScreen.h"
#include "core/System/Platform/DeviceClassification.h"
#include "core/System/Platform/SystemPlatform.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

using CoreSystem::GeneralPlatformType;
using CoreSystem::GraphicsSpecs;
using CoreSystem::SystemPlatform;

struct SystemManagerTest : ::testing::Test
{
    ~SystemManagerTest() override
    {
        // SystemPlatform keeps these beyond the test, and screen is a member about to be
        // destroyed, so the pointer has to be cleared here.
        SystemPlatform::Screen(nullptr);
        SystemPlatform::Device({});
    }

    CoreSystem::SystemManager& Build(bool _autoSetResolution)
    {
        CoreSystem::SystemManager* manager = nullptr;
        test.Build(
            [&]
            {
                auto& system = test.world.CreateGameObject("System");
                // The metadata is added and configured before the manager, so the manager finds it
                // ready on the same object.
                metaData = &system.AddComponent<CoreSystem::SystemMetaData>();
                metaData->autoSetResolution = _autoSetResolution;
                manager = &system.AddComponent<CoreSystem::SystemManager>();
            });
        return *manager;
    }

    CoreTestWorld test;
    CoreSystem::HeadlessScreen screen;
    CoreSystem::SystemMetaData* metaData = nullptr;
};

TEST_F(SystemManagerTest, AppliesThePresetOfTheDevicesGraphicsClassWhenAsked)
{
    // Differs from the expected 1280 x 720, so the result must come from the Medium preset and not
    // from the display.
    screen.display = {2560, 1440, 60};
    SystemPlatform::Screen(&screen);
    CoreSystem::DeviceFacts phone;
    phone.platformName = "Android";
    phone.deviceType = CoreSystem::DeviceClassification::DeviceTypeOf("Android");
    phone.touchSupported = true;
    phone.isDebugBuild = true;
    SystemPlatform::Device(phone);

    const auto& manager = Build(true);
    EXPECT_EQ(metaData->DeviceGraphicSpecs, GraphicsSpecs::Medium);
    EXPECT_EQ(screen.resolution, (CoreSystem::ScreenResolution{1280, 720, 0}));
    EXPECT_EQ(screen.targetFrameRate, 30);
    EXPECT_EQ(manager.GeneralPlatformType(), GeneralPlatformType::Mobile);
    EXPECT_TRUE(manager.IsDebugBuild());
    EXPECT_TRUE(test.log.Contains(Runtime::LogLevel::Info, "Current General Platform Type: Mobile"));
    EXPECT_TRUE(test.log.Contains(Runtime::LogLevel::Info, "SystemManager : Graphics Specs set to: Medium"));
    EXPECT_TRUE(test.log.Contains(Runtime::LogLevel::Info, "SystemManager : Resolution set to: MediumRes"));
}

TEST_F(SystemManagerTest, LeavesTheScreenAloneWithoutAutoResolution)
{
    SystemPlatform::Screen(&screen);
    const auto& manager = Build(false);
    // No device was set, so the platform is UnKnown, but the graphics class is still worked out
    // and stored; only the screen stays untouched.
    EXPECT_EQ(screen.resolution, CoreSystem::ScreenResolution{});
    EXPECT_EQ(metaData->DeviceGraphicSpecs, GraphicsSpecs::Medium);
    EXPECT_EQ(manager.GeneralPlatformType(), GeneralPlatformType::UnKnown);
}

} // namespace
} // namespace Quorvel::Core::Tests
