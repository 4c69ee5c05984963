/*
 * Checks that the static DisplayDevice settings reach an attached screen and are still remembered
 * when there is none. Both tests apply the same preset, once with an off-screen Screen attached
 * and once without.
 */
#include "runtime/render/DisplayDevice.h"

#include "runtime/render/RenderSystem.h"
#include "runtime/render/Screen.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

// A display preset: low end, 852 x 480 full screen at 30 frames per second, vertical sync off.
void ApplyLowPreset()
{
    DisplayDevice::VSync(false);
    DisplayDevice::TargetFrameRate(30);
    DisplayDevice::Resolution(852, 480, true, 30);
    DisplayDevice::SleepTimeout(DisplaySettings::NeverSleep);
}

TEST(DisplayDevice, APresetReachesTheScreenFramesAreDrawnOn)
{
    Screen screen(ScreenMode::OffScreen, {});
    RenderSystem::Attach(&screen);
    ApplyLowPreset();
    EXPECT_EQ(screen.Width(), 852);
    EXPECT_EQ(screen.Height(), 480);
    EXPECT_TRUE(screen.Settings().fullScreen);
    EXPECT_EQ(screen.Settings().targetFrameRate, 30);
    EXPECT_FALSE(screen.Settings().vsync);
    EXPECT_EQ(screen.Settings().sleepTimeout, DisplaySettings::NeverSleep);
    // The refresh rate of 30 passed to Resolution does not show up here: the last field is 0 for
    // an off-screen screen.
    EXPECT_EQ(DisplayDevice::Info().current, (Runtime::Resolution{852, 480, 0}));
    EXPECT_FALSE(DisplayDevice::Info().graphicsDeviceName.empty());
    // The screen is a local, so it is detached before it is destroyed. The checks above are
    // EXPECT, which do not return early and skip this.
    RenderSystem::Attach(nullptr);
}

TEST(DisplayDevice, HeadlessKeepsWhatWasSetAndDescribesADesktop)
{
    ApplyLowPreset();
    EXPECT_EQ(DisplayDevice::Settings().width, 852);
    EXPECT_EQ(DisplayDevice::Settings().targetFrameRate, 30);
    // Without a screen the requested 852 appears in Settings only, while Info describes a desktop
    // 1280 wide.
    EXPECT_EQ(DisplayDevice::Info().current.width, 1280);
    EXPECT_EQ(DisplayDevice::Type(), DisplayDevice::DeviceType::Desktop);
    EXPECT_THROW(DisplayDevice::Resolution(0, 480, false), std::invalid_argument);
}

} // namespace
} // namespace Runtime
