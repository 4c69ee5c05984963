/*
 * Renders the menu and a two-player round off-screen at four window sizes and compares where
 * things are drawn with where they are laid out and where they take presses. Load has to come
 * first in a test: it builds the screen and presenter for the size under test, attaches them to
 * the loop, loads the scene and runs three frames so that there is a picture to sample. The tests
 * then turn canvas rectangles and world positions into renderer pixels with Drawn and the camera,
 * and go back to screen points with ScreenPoint for raycasts and clicks.
 */
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/render/DisplaySettings.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/Toggle.h"
#include "tests/scenes/HeadlessPlayFixture.h"

#include <SDL_rect.h>
#include <cstdlib>
#include <memory>
#include <string>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// The menu and a round drawn off-screen at the window sizes players use, sampled where the controls
// and the board are drawn: everything on screen, nothing over the board, and a press where a control
// is drawn reaches that control.
class WindowSizeLayoutTest : public HeadlessPlayFixture,
                             public ::testing::WithParamInterface<Runtime::ScreenSize>
{
protected:
    WindowSizeLayoutTest() : HeadlessPlayFixture(120) {}

    void Load(const char* _scene)
    {
        const Runtime::ScreenSize size = GetParam();
        // The presenter is built on the screen and must be attached to the loop before the frames
        // below run, or there would be no drawn pixels to read.
        screen = std::make_unique<Runtime::Screen>(
            Runtime::ScreenMode::OffScreen,
            Runtime::DisplaySettings{.width = size.width, .height = size.height});
        presenter = std::make_unique<Runtime::SdlPresenter>(*screen);
        loop.SetPresenter(presenter.get());
        // LoadScene leaves the load pending and ApplyPendingLoad carries it out, so the order of
        // the two matters. A failed ASSERT returns from Load only, and the test body goes on.
        ASSERT_TRUE(world.Scenes().LoadScene(_scene));
        world.Scenes().ApplyPendingLoad();
        Frames(3);
        // The name carries the width alone, as in MainMenu-1280.png. That is enough because the
        // four sizes differ in width; two sizes of equal width would overwrite each other's
        // picture.
        if (const char* folder = std::getenv("TESSIK_LAYOUT_SHOTS")) // to look at them
            screen->SaveScreenshot(std::string(folder) + "/" + _scene + "-" + std::to_string(size.width) +
                                   ".png");
    }

    // A graphic's rectangle in the renderer's pixels (origin top left).
    static SDL_FRect Drawn(const Runtime::Graphic& _graphic)
    {
        // The graphic must lie under a Canvas, since the lookup result is used directly.
        return _graphic.Owner().GetComponentInParent<Runtime::Canvas>()->CanvasToRenderer(
            _graphic.Rect()->CanvasRect());
    }
    bool OnScreen(const SDL_FRect& _box) const
    {
        // The right and bottom edges get half a pixel for rounding, the left and top none: in an
        // 800 pixel wide window a box ending at 800.4 passes, one ending at 800.6 or starting at
        // -0.1 fails.
        return _box.x >= 0 && _box.y >= 0 && _box.x + _box.w <= static_cast<float>(screen->Width()) + 0.5f &&
               _box.y + _box.h <= static_cast<float>(screen->Height()) + 0.5f;
    }
    static bool Near(SDL_Color _drawn, Runtime::Color _expected)
    {
        // Channels run from 0 to 1 and are scaled to bytes before comparing. An expected 0.5
        // becomes 127.5 and accepts bytes 88 to 167. Alpha is not compared.
        const auto near = [](std::uint8_t _byte, float _channel)
        { return std::abs(_byte - _channel * 255.0f) <= 40.0f; };
        return near(_drawn.r, _expected.r) && near(_drawn.g, _expected.g) && near(_drawn.b, _expected.b);
    }
    // Renderer pixels run down, screen points (as the input state gives them) up.
    Runtime::Vector2 ScreenPoint(float _x, float _y) const
    {
        // The 1 is subtracted because pixel rows count from 0: in a window 600 high, row 0 becomes
        // 599 and row 599 becomes 0.
        return {_x, static_cast<float>(screen->Height()) - 1.0f - _y};
    }
    // Press and release fall in separate frames, so one frame runs with the button down and the
    // next with it up.
    void Click(Runtime::Vector2 _point)
    {
        world.Input().MoveMouse(_point);
        world.Input().PressMouseButton(0);
        Frames(1);
        world.Input().ReleaseMouseButton(0);
        Frames(1);
    }

    // Declared before the presenter and so destroyed after it, as the presenter is built on this
    // screen.
    std::unique_ptr<Runtime::Screen> screen;
    std::unique_ptr<Runtime::SdlPresenter> presenter;
};

TEST_P(WindowSizeLayoutTest, TheMenusControlsAreOnScreenDrawnWhereTheyTakePresses)
{
    Load("MainMenu");
    Runtime::Toggle* bigBoard = nullptr;
    int controls = 0;
    for (Runtime::Selectable* control : Runtime::Selectable::Enabled())
    {
        const Runtime::Graphic* graphic = control->TargetGraphic();
        // Enabled() is a static list and not tied to one world, hence the comparison with this
        // test's world. Controls without a graphic or not interactable have nothing to compare or
        // press.
        if (&control->World() != &world || graphic == nullptr || !control->IsInteractable())
            continue;
        ++controls;
        const std::string name = control->Owner().Name();
        const SDL_FRect box = Drawn(*graphic);
        EXPECT_TRUE(OnScreen(box)) << name << " at " << box.x << "," << box.y << " " << box.w << "x" << box.h;
        // Laid out in the units of a 1280 x 720 window, a control keeps about its share of the height.
        const float designShare = graphic->Rect()->CanvasRect().height / 720.0f;
        // A control 72 units high has a design share of 0.1. In a window 1080 high it should be
        // about 108 pixels, and 81 to 135 are accepted.
        EXPECT_NEAR(box.h / static_cast<float>(screen->Height()) / designShare, 1.0f, 0.25f)
            << name << " does not scale with the window";
        // Just inside the left edge at mid-height: clear of the text, a check mark and rounded corners.
        const int x = static_cast<int>(box.x + 3), y = static_cast<int>(box.y + box.h / 2);
        const SDL_Color drawn = screen->PixelAt(x, y);
        EXPECT_TRUE(Near(drawn, graphic->DrawnColor()))
            << name << " is not drawn where it lies: " << int(drawn.r) << "," << int(drawn.g) << ","
            << int(drawn.b);
        const Runtime::GameObject* hit =
            Runtime::EventSystem::Current()->RaycastAll(ScreenPoint(box.x + box.w / 2, box.y + box.h / 2));
        // The topmost hit may be a child of the control, such as its label, so the comparison is
        // with the Selectable found upwards from it.
        EXPECT_TRUE(hit != nullptr && hit->GetComponentInParent<Runtime::Selectable>() == control)
            << "a press on the middle of " << name << " misses it";
        // If several toggles are off, the last one visited is kept.
        if (auto* toggle = dynamic_cast<Runtime::Toggle*>(control); toggle != nullptr && !toggle->IsOn())
            bigBoard = toggle;
    }
    // Guards against a loop that skipped everything and so checked nothing.
    EXPECT_GE(controls, 6);
    ASSERT_NE(bigBoard, nullptr) << "the menu has a board size that is not chosen";
    const SDL_FRect box = Drawn(*bigBoard->TargetGraphic());
    // The click waits until the loop is done, because it changes the menu that the loop is
    // sampling.
    Click(ScreenPoint(box.x + box.w / 2, box.y + box.h / 2));
    EXPECT_TRUE(bigBoard->IsOn()) << "a click where the toggle is drawn switches it";
}

TEST_P(WindowSizeLayoutTest, TheBoardAndThePiecesAreOnScreenAndClearOfTheControls)
{
    Load("TwoPlayers3x3");
    const Runtime::Camera& camera = *Runtime::Camera::Main(world);
    // The board's points and the spare pieces, as the renderer draws them.
    float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
    // The four bounds start beyond any real pixel position, so the first point replaces them all.
    for (const auto& [cell, tile] : Engine::LevelPropsTilesManager::Instance()->Tiles())
    {
        const Runtime::Vector3 at = camera.WorldToScreenPoint(PointPosition(cell));
        // The camera's points run up, like the input's, and are flipped here to address renderer
        // pixels.
        const float x = at.x, y = static_cast<float>(screen->Height()) - 1.0f - at.y;
        const SDL_Color drawn = screen->PixelAt(static_cast<int>(x), static_cast<int>(y));
        // The three channels together must exceed 450: a pixel of 200, 200, 100 passes, one of
        // 100, 150, 200 does not.
        EXPECT_GT(drawn.r + drawn.g + drawn.b, 3 * 150)
            << "point (" << cell.x << ", " << cell.y << ") is not drawn";
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
        right = std::max(right, x);
    }
    // Converts world lengths to pixels: a view 10 units high in a window of 720 gives 72 pixels
    // per unit, and the radius of 0.45 units below becomes 32.4.
    const float pixelsPerUnit = static_cast<float>(screen->Height()) / camera.ViewSize().y;
    for (int seat = 0; seat < 2; ++seat)
        for (const auto& piece : Engine::PlayersTurnManager::Instance()
                                     ->Players()
                                     .at(static_cast<std::size_t>(seat))
                                     ->MetaData()
                                     ->GamePieces)
        {
            const Runtime::Vector3 at = camera.WorldToScreenPoint(PiecePosition(*piece));
            const float radius = 0.45f * pixelsPerUnit;
            EXPECT_TRUE(OnScreen({at.x - radius, screen->Height() - at.y - radius, 2 * radius, 2 * radius}))
                << "a spare piece of seat " << seat << " is cut off at " << at.x << "," << at.y;
        }
    // No control or panel of the HUD is drawn over the board's area.
    const SDL_FRect board{left, top, right - left, bottom - top};
    // The board's rectangle runs through the centres of the outermost points, so what is drawn
    // beyond those centres is not part of the check.
    for (const Runtime::Canvas* canvas : Runtime::Canvas::Enabled())
        world.ForEachObjectOfType<Runtime::Graphic>(
            [&](Runtime::Graphic& _graphic)
            {
                // The world is walked once per canvas, and the comparison of canvases makes a
                // graphic count under its own one only. Hidden and almost transparent graphics are
                // left out, since they cover nothing a player can see.
                if (!_graphic.IsActiveAndEnabled() ||
                    _graphic.Owner().GetComponentInParent<Runtime::Canvas>() != canvas ||
                    _graphic.DrawnColor().a < 0.05f)
                    return;
                const SDL_FRect box = Drawn(_graphic);
                EXPECT_TRUE(OnScreen(box)) << _graphic.Owner().Name() << " is cut off";
                // SDL finds no intersection with a rectangle that has no area, so this check
                // relies on points in more than one row and column.
                EXPECT_FALSE(SDL_HasIntersectionF(&box, &board))
                    << _graphic.Owner().Name() << " covers the board: " << box.x << "," << box.y << " "
                    << box.w << "x" << box.h;
            });
}

// 800 x 600 is the one 4:3 window; the other three are 16:9 and differ in scale alone.
INSTANTIATE_TEST_SUITE_P(FourWindowSizes, WindowSizeLayoutTest,
                         ::testing::Values(Runtime::ScreenSize{800, 600}, Runtime::ScreenSize{1280, 720},
                                           Runtime::ScreenSize{1920, 1080}, Runtime::ScreenSize{2560, 1440}),
                         [](const auto& _info) {
                             // GoogleTest allows letters, digits and underscores in these names,
                             // hence 800x600 without spaces.
                             return std::to_string(_info.param.width) + "x" +
                                    std::to_string(_info.param.height);
                         });

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
