/*
 * Checks which resolution and frame rate the graphics presets set on a screen.
 * MakeResolutionPreset gets a level and a headless screen, which supplies the display size and
 * supported modes and records what the preset sets. A table covers combinations of level, aspect
 * ratio and supported modes, while separate tests cover the low level and the two levels that
 * throw.
 */
#include "core/System/Display/ResolutionPreset.h"

#include "core/System/Display/HeadlessScreen.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace Quorvel::Core::CoreSystem
{
namespace
{

struct Applied
{
    ScreenResolution resolution;
    int frameRate;
};

// Runs one preset on a new screen, so no case sees the settings of another. The display and its
// modes are filled in before the preset is made. Vsync must be off and full screen on in each
// case.
Applied Apply(GraphicsSpecs _specs, ScreenResolution _display, std::vector<ScreenResolution> _supported)
{
    HeadlessScreen screen;
    screen.display = _display;
    screen.supported = std::move(_supported);
    const auto preset = MakeResolutionPreset(_specs, screen);
    preset->SetTargetFrameRate();
    preset->SetResolution();
    EXPECT_FALSE(screen.vsync);
    EXPECT_TRUE(screen.fullScreen);
    // The third field is set to 0 to match the table, which compares only width and height here
    // and checks the frame rate separately.
    return {{screen.resolution.width, screen.resolution.height, 0}, screen.targetFrameRate};
}

TEST(ResolutionPresetTest, PresetsPickTheirModeByAspectRatioAndSupportedModes)
{
    const std::vector<ScreenResolution> fullHd = {{1920, 1080, 60}, {1280, 720, 60}};
    // Has no 1920x1080 mode. The high preset then gives 1280x720, even though 1600x900 is both
    // supported and the display's own size.
    const std::vector<ScreenResolution> small = {{1600, 900, 60}, {1280, 720, 60}};
    const struct
    {
        const char* name;
        GraphicsSpecs specs;
        // Some ratios lie close together: 1280x768 is 15:9 (about 1.67) and 1280x800 is 16:10
        // (1.6), and each must get its own mode.
        ScreenResolution display;
        // Left empty for the Medium and MediumFast cases, which still expect a mode, so those
        // presets must not depend on finding one here.
        std::vector<ScreenResolution> supported;
        ScreenResolution expected;
        int frameRate;
    } cases[] = {
        {"phone 16:9 medium", GraphicsSpecs::Medium, {2560, 1440, 60}, {}, {1280, 720, 0}, 30},
        {"tablet 16:10 medium", GraphicsSpecs::Medium, {1280, 800, 60}, {}, {1280, 800, 0}, 30},
        {"15:9 medium", GraphicsSpecs::Medium, {1280, 768, 60}, {}, {1280, 768, 0}, 30},
        {"3:2 medium fast", GraphicsSpecs::MediumFast, {2160, 1440, 60}, {}, {1440, 960, 0}, 60},
        {"4:3 medium", GraphicsSpecs::Medium, {1024, 768, 60}, {}, {1024, 768, 0}, 30},
        {"desktop 16:9 high", GraphicsSpecs::High, {1920, 1080, 60}, fullHd, {1920, 1080, 0}, 60},
        {"16:9 high, modes too small", GraphicsSpecs::High, {1600, 900, 60}, small, {1280, 720, 0}, 60},
        {"16:10 medium high",
         GraphicsSpecs::MediumHigh,
         {2560, 1600, 60},
         {{2560, 1600, 60}},
         {1920, 1200, 0},
         30},
        {"4:3 high", GraphicsSpecs::High, {1600, 1200, 60}, {{1600, 1200, 60}}, {1440, 1080, 0}, 60},
    };
    for (const auto& c : cases)
    {
        const auto applied = Apply(c.specs, c.display, c.supported);
        EXPECT_EQ(applied.resolution, c.expected) << c.name;
        EXPECT_EQ(applied.frameRate, c.frameRate) << c.name;
    }
}

TEST(ResolutionPresetTest, LowIs852By480At30)
{
    HeadlessScreen screen;
    const auto preset = MakeResolutionPreset(GraphicsSpecs::Low, screen);
    preset->SetTargetFrameRate();
    preset->SetResolution();
    // Compared directly rather than through Apply, which would drop the 30 in the third field.
    EXPECT_EQ(screen.resolution, (ScreenResolution{852, 480, 30}));
    EXPECT_EQ(screen.targetFrameRate, 30);
}

TEST(ResolutionPresetTest, CustomAndUltraHighAreNotImplemented)
{
    HeadlessScreen screen;
    for (auto specs : {GraphicsSpecs::Custom, GraphicsSpecs::UltraHigh})
    {
        // Making the preset must succeed; the exception comes only when it is used.
        const auto preset = MakeResolutionPreset(specs, screen);
        EXPECT_THROW(preset->SetTargetFrameRate(), std::logic_error);
        EXPECT_THROW(preset->SetResolution(), std::logic_error);
    }
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
