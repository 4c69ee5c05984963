/*
 * Draws with a Painter straight onto small off-screen screens, in pixels with y running down, and
 * reads the result back. It also covers screenshots, changes of resolution and the error raised
 * when no window can open. A Painter works on the renderer it was given, so a new one is made
 * after a resolution change, which replaces that renderer.
 */
#include "runtime/render/Screen.h"

#include "runtime/render/Painter.h"
#include "runtime/render/SpriteShapes.h"

#include <SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <vector>

namespace Runtime
{
namespace
{

DisplaySettings Small()
{
    return DisplaySettings{.width = 64, .height = 48};
}

void ExpectPixel(const Screen& _screen, int _x, int _y, SDL_Color _want)
{
    const SDL_Color got = _screen.PixelAt(_x, _y);
    // Two steps of tolerance allow for rounding while blending. Alpha is not compared, although
    // the wanted colour carries one.
    EXPECT_NEAR(got.r, _want.r, 2) << "at " << _x << "," << _y;
    EXPECT_NEAR(got.g, _want.g, 2) << "at " << _x << "," << _y;
    EXPECT_NEAR(got.b, _want.b, 2) << "at " << _x << "," << _y;
}

TEST(Screen, OffScreenDrawsTintedSpritesAndLines)
{
    Screen screen(ScreenMode::OffScreen, Small());
    Painter painter(screen.Renderer());
    screen.Clear(Color::Black());
    painter.DrawSprite(*SpriteShapes::Square(), {4, 4, 10, 10}, {0, 1, 0, 1});
    // Covers x 20 to 60 and y 4 to 24, so the middle is (40, 14). Pixel (20, 4) lies in the
    // cut-away part of the rounded corner and must keep the background.
    painter.DrawSpriteSliced(*SpriteShapes::RoundedRect(32, 32, 8), {20, 4, 40, 20}, {0, 0, 1, 1});
    const SDL_FPoint line[] = {{0, 40}, {63, 40}};
    // Four pixels wide around y = 40 reaches about 38 to 42, so row 34 stays clear.
    painter.DrawPolyline(line, 4, {1, 0, 0, 1}, {1, 0, 0, 1});

    ExpectPixel(screen, 8, 8, {0, 255, 0, 255});   // inside the tinted square
    ExpectPixel(screen, 16, 8, {0, 0, 0, 255});    // beside it
    ExpectPixel(screen, 40, 14, {0, 0, 255, 255}); // middle of the sliced rectangle
    ExpectPixel(screen, 20, 4, {0, 0, 0, 255});    // its rounded corner stays clear
    ExpectPixel(screen, 30, 40, {255, 0, 0, 255}); // on the line
    ExpectPixel(screen, 30, 34, {0, 0, 0, 255});   // above it
}

TEST(Screen, PolylineColourRunsFromStartToEnd)
{
    Screen screen(ScreenMode::OffScreen, Small());
    Painter painter(screen.Renderer());
    screen.Clear(Color::Black());
    // The path is 30 + 36 = 66 pixels long. Pixel (4, 10) is 2 along and almost pure red; (32, 44)
    // is 64 along and almost pure blue. At the turn, the outer corner from x 32 to 35 and y 7 to
    // 10 belongs to neither straight piece, so (33, 8) is lit only if a join is drawn.
    const SDL_FPoint corner[] = {{2, 10}, {32, 10}, {32, 46}};
    painter.DrawPolyline(corner, 6, {1, 0, 0, 1}, {0, 0, 1, 1});
    const SDL_Color early = screen.PixelAt(4, 10), late = screen.PixelAt(32, 44);
    EXPECT_GT(early.r, 200);
    EXPECT_GT(late.b, 200);
    EXPECT_GT(screen.PixelAt(33, 8).r + screen.PixelAt(33, 8).b, 0) << "the corner join is filled";
}

TEST(Screen, ScreenshotIsAPngOfTheFrame)
{
    // Named per process: another checkout may run this test at the same time.
    const auto path = std::filesystem::temp_directory_path() /
                      ("tessik-screen-test-" + std::to_string(::getpid()) + ".png");
    Screen screen(ScreenMode::OffScreen, Small());
    screen.Clear({1, 0.5f, 0, 1});
    screen.SaveScreenshot(path.string());

    png_image loaded{};
    loaded.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&loaded, path.string().c_str()), 0) << loaded.message;
    EXPECT_EQ(loaded.width, 64u);
    EXPECT_EQ(loaded.height, 48u);
    // The format goes between the two read calls: it chooses the layout libpng converts to, and
    // PNG_IMAGE_SIZE depends on it.
    loaded.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(loaded));
    ASSERT_NE(png_image_finish_read(&loaded, nullptr, pixels.data(), 0, nullptr), 0) << loaded.message;
    EXPECT_EQ(pixels[0], 255);
    // 0.5 * 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(pixels[1], 128, 1);
    std::filesystem::remove(path);
}

TEST(Screen, ScreenshotIntoAMissingFolderFailsNamingTheFileAndLeavesNothing)
{
    Screen screen(ScreenMode::OffScreen, Small());
    const std::string path = "/nonexistent-tessik-folder/shot.png";
    try
    {
        screen.SaveScreenshot(path);
        // FAIL returns from the test and does not throw, so the catch below sees only what
        // SaveScreenshot threw.
        FAIL() << "expected an error";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
}

TEST(Screen, ResolutionChangeReplacesTheRendererAndSpritesStillDraw)
{
    Screen screen(ScreenMode::OffScreen, Small());
    const SpritePtr square = SpriteShapes::Square();
    // An SDL texture belongs to the renderer that made it. Drawing once here ties the sprite to
    // the first renderer, so the draws further down show that it does not go on using a texture
    // from that one.
    Painter(screen.Renderer()).DrawSprite(*square, {0, 0, 8, 8}, Color::White());
    // A static value, not one of this screen's own. It must differ once the renderer has been
    // replaced.
    const std::uint64_t before = Screen::Generation();

    screen.Resolution(100, 80, true);
    EXPECT_EQ(screen.Width(), 100);
    EXPECT_EQ(screen.Height(), 80);
    EXPECT_NE(Screen::Generation(), before);
    screen.Clear(Color::Black());
    // The position lies outside the old 64 x 48 area, so this also shows that drawing uses the new
    // size.
    Painter(screen.Renderer()).DrawSprite(*square, {90, 70, 8, 8}, {1, 0, 0, 1});
    ExpectPixel(screen, 94, 74, {255, 0, 0, 255});
    EXPECT_THROW(screen.Resolution(0, 10, false), std::invalid_argument);

    // A second screen gets textures of its own.
    Screen other(ScreenMode::OffScreen, Small());
    // The first screen is still alive, so one sprite now serves two renderers.
    other.Clear(Color::Black());
    Painter(other.Renderer()).DrawSprite(*square, {0, 0, 8, 8}, {0, 0, 1, 1});
    ExpectPixel(other, 4, 4, {0, 0, 255, 255});
}

TEST(Screen, WindowWithoutADisplaySaysHowToRunHeadless)
{
    const char* previous = SDL_getenv("SDL_VIDEODRIVER");
    // Copied because changing the variable may invalidate the pointer SDL_getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    // A driver name SDL does not know makes opening a window fail even on a machine that has a
    // display.
    SDL_setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    try
    {
        Screen screen(ScreenMode::Window, Small());
        // ADD_FAILURE records the failure and carries on, where FAIL would return and skip
        // restoring the variable below.
        ADD_FAILURE() << "a window opened without a display";
    }
    catch (const DisplayUnavailable& error)
    {
        EXPECT_NE(std::string(error.what()).find("--headless"), std::string::npos) << error.what();
    }
    // The variable belongs to the whole process, so later tests would see the made-up driver. One
    // that was not set before is removed, not set to an empty text.
    if (previous != nullptr)
        SDL_setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace Runtime
