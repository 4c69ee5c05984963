/*
 * Renders whole frames off screen and reads pixels back to check what tilemaps, sprites, lines and
 * UI controls look like. A test adds components to the fixture's world, calls loop.RunFrame() and
 * compares colours; a change shows only after another RunFrame, so each change is followed by one
 * before pixels are read. World positions go through Pixel(), while UI positions are canvas units
 * counted up from the bottom, so their pixel row is 180 minus the canvas y.
 */
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/render/LineRenderer.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/render/SpriteLibrary.h"
#include "runtime/render/SpriteRenderer.h"
#include "runtime/render/SpriteShapes.h"
#include "runtime/render/TilemapRenderer.h"
#include "runtime/space/Camera.h"
#include "runtime/space/Tilemap.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

// An off-screen 320 x 180 screen with a camera of orthographic size 5: 18 pixels per world unit,
// the world's origin at pixel (160, 90).
class DrawingTest : public ::testing::Test
{
protected:
    DrawingTest()
    {
        // A black background lets the tests tell an uncovered pixel from a drawn one.
        world.CreateGameObject("Camera").AddComponent<Camera>().backgroundColor = Color::Black();
        loop.SetPresenter(&presenter);
    }

    // 180 pixels show 2 * 5 world units, hence 18 per unit, and y is flipped because pixel rows
    // run down. The point (1.5, -0.5) lands on pixel (187, 99).
    static SDL_FPoint Pixel(float _worldX, float _worldY) { return {160 + _worldX * 18, 90 - _worldY * 18}; }

    void ExpectColor(SDL_FPoint _at, Color _want, const char* _what)
    {
        // The cast drops the fraction: Pixel(0.05, 0.95) is (160.9, 72.9) and reads pixel (160,
        // 72), just inside the corner of cell (0, 0). The tolerance of 3 steps in 255 absorbs
        // rounding in tinting and blending; alpha is not compared.
        const SDL_Color got = screen.PixelAt(static_cast<int>(_at.x), static_cast<int>(_at.y));
        const SDL_Color want = ToSdl(_want);
        EXPECT_NEAR(got.r, want.r, 3) << _what;
        EXPECT_NEAR(got.g, want.g, 3) << _what;
        EXPECT_NEAR(got.b, want.b, 3) << _what;
    }

    Canvas& MenuCanvas()
    {
        Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Canvas>();
        canvas.SortingLayerName("Menu");
        return canvas;
    }

    // With both zero pairs, _x and _y give the control's lower left corner: (10, 10, 100, 30) is
    // centred on canvas point (60, 25). The RectTransform goes on first, so the object has its
    // rectangle by the time T is added.
    template <class T> T& Control(Canvas& _canvas, float _x, float _y, float _width, float _height)
    {
        GameObject& object = _canvas.Owner().CreateChild("Control");
        object.AddComponent<RectTransform>().Place({0, 0}, {_x, _y}, {_width, _height}, {0, 0});
        return object.AddComponent<T>();
    }

    // The order of these members matters: the presenter is built from the screen and the loop from
    // the world and clock, and destruction runs the other way round.
    Screen screen{ScreenMode::OffScreen, DisplaySettings{.width = 320, .height = 180}};
    SdlPresenter presenter{screen};
    World world;
    SimulatedClock clock;
    FrameLoop loop{world, clock};
};

TEST_F(DrawingTest, TileMapCellsDrawInTheirOwnColours)
{
    GameObject& board = world.CreateGameObject("Board");
    Tilemap& tiles = board.AddComponent<Tilemap>();
    board.AddComponent<TilemapRenderer>();
    auto tile = std::make_shared<Tile>();
    tile->data.sprite = "Square";
    tile->data.color = {0.5f, 0.5f, 0.5f, 1};
    // Nine cells, x from 0 to 2 and y from -2 to 0, share one tile. Cell (x, y) covers x to x + 1
    // and y to y + 1, so the middle of cell (1, -1) is (1.5, -0.5).
    for (int x = 0; x < 3; ++x)
        for (int y = -2; y <= 0; ++y)
            tiles.SetTile({x, y, 0}, tile);
    // The flags are cleared for this one cell before it gets a colour of its own. The other eight
    // must keep the shared tile's grey.
    tiles.SetTileFlags({1, -1, 0}, TileFlags::None);
    tiles.SetColor({1, -1, 0}, {1, 0.5f, 0, 1}); // the selected point
    loop.RunFrame();

    ExpectColor(Pixel(1.5f, -0.5f), {1, 0.5f, 0, 1}, "the tinted cell");
    ExpectColor(Pixel(0.5f, 0.5f), {0.5f, 0.5f, 0.5f, 1}, "an untinted cell");
    ExpectColor(Pixel(-1.5f, 0.5f), Color::Black(), "outside the map");
}

TEST_F(DrawingTest, AScaledDiscKeepsASmoothEdge)
{
    // A 96-pixel disc drawn 130 pixels wide: scaled up, as pieces are on a large window.
    constexpr float Diameter = 130.0f, Radius = Diameter / 2;
    SpriteRenderer& disc = world.CreateGameObject("Piece").AddComponent<SpriteRenderer>();
    // The second argument is pixels per unit: 130 / 18 is about 7.22 units, and 96 pixels spread
    // over them come out 130 screen pixels wide.
    disc.Sprite(SpriteShapes::Disc(96, 96 / (Diameter / 18)));
    loop.RunFrame();
    // Row by row, the covered share of the left half must follow the circle: nearest-pixel scaling
    // repeats whole source pixels and leaves steps of most of a pixel.
    float worst = 0.0f;
    // Rows stay within 55 of the centre, short of the radius of 65, because near the top and
    // bottom the circle's half width changes by several pixels from row to row.
    for (int y = 90 - 55; y < 90 + 55; ++y)
    {
        float covered = 0.0f;
        // Starting 70 pixels left of the centre takes in the whole edge at radius 65. The disc is
        // white on black, so red / 255 is the covered share of a pixel, and the sum is the half
        // width of the row.
        for (int x = 160 - 70; x < 160; ++x)
            covered += static_cast<float>(screen.PixelAt(x, y).r) / 255.0f;
        // Measured from the middle of the pixel row: row 90 gives dy = 0.5 and an expected half
        // width of just under 65.
        const float dy = static_cast<float>(y) + 0.5f - 90.0f;
        worst = std::max(worst, std::fabs(covered - std::sqrt(Radius * Radius - dy * dy)));
    }
    EXPECT_LT(worst, 0.45f) << "pixels off the circle";
}

TEST_F(DrawingTest, TileSpritesFollowChangesToTheMapAndTheLibrary)
{
    GameObject& board = world.CreateGameObject("Board");
    Tilemap& tiles = board.AddComponent<Tilemap>();
    board.AddComponent<TilemapRenderer>();
    auto tile = std::make_shared<Tile>();
    tile->data.sprite = "TileSpritesTestDisc"; // not registered yet: a plain square
    tile->data.color = {0.5f, 0.5f, 0.5f, 1};
    tiles.SetTile({0, 0, 0}, tile);
    // A disc leaves its cell's corners empty; a square fills them.
    const SDL_FPoint corner = Pixel(0.05f, 0.95f);
    // This frame draws the fallback square for the unknown name. The next step proves that the
    // fallback is not kept once the name is registered.
    loop.RunFrame();
    ExpectColor(corner, tile->data.color, "an unknown name");

    // Register is static, so the entry is not tied to this fixture's world. The name is therefore
    // one that no other test here uses.
    SpriteLibrary::Register("TileSpritesTestDisc", SpriteShapes::Disc(64));
    loop.RunFrame();
    ExpectColor(corner, Color::Black(), "the name registered");
    ExpectColor(Pixel(0.5f, 0.5f), tile->data.color, "the disc's centre");

    tile->data.sprite.clear();
    // The tile was edited through the shared pointer, behind the map's back, so the map is told to
    // look at this cell again.
    tiles.RefreshTile({0, 0, 0});
    loop.RunFrame();
    ExpectColor(corner, tile->data.color, "the tile refreshed without a sprite");

    // The copy is made while the sprite name is empty, so the new cell stays a square when the
    // original gets its disc back. A renderer that matched sprites to cells by position in the
    // list would mix the two up, now that the old cell has moved from first to second.
    tiles.SetTile({-1, 0, 0}, std::make_shared<Tile>(*tile)); // before the first cell in map order
    tile->data.sprite = "TileSpritesTestDisc";
    tiles.SetTile({0, 0, 0}, tile);
    loop.RunFrame();
    ExpectColor(corner, Color::Black(), "the cell behind a new one");
    ExpectColor(Pixel(-0.95f, 0.95f), tile->data.color, "the new cell");
}

TEST_F(DrawingTest, ABoardLineDrawsInItsColourAndWidth)
{
    LineRenderer& line = world.CreateGameObject("Lines").AddComponent<LineRenderer>();
    // The first point is repeated at the end to close the square. That makes five points, indexes
    // 0 to 4, so setting index 5 below must throw.
    const Vector3 square[] = {{-3, -3, 0}, {-3, 3, 0}, {3, 3, 0}, {3, -3, 0}, {-3, -3, 0}};
    line.SetPositions(square);
    line.Width(0.5f);
    const Color boardColor{0.95f, 0.85f, 0.6f, 1};
    line.StartColor(boardColor);
    line.EndColor(boardColor);
    loop.RunFrame();

    ExpectColor(Pixel(-3, 0), boardColor, "on the left side");
    ExpectColor(Pixel(0, 3), boardColor, "on the top");
    ExpectColor(Pixel(0, 0), Color::Black(), "inside the square");
    // A width of 0.5 reaches 0.25 to each side, so the left line ends at x = -3.25 and this point
    // is 4.5 pixels beyond it.
    ExpectColor(Pixel(-3.5f, 0), Color::Black(), "just outside the line's width");
    EXPECT_THROW(line.SetPosition(5, {}), std::out_of_range);
}

TEST_F(DrawingTest, SortingLayersAndOrdersDecideWhatIsInFront)
{
    // Makes a plain white square, so the tint shows unchanged. All of them sit at the world's
    // origin and overlap at pixel (160, 90), where only the front one is seen. The world owns the
    // component; the returned pointer is for changing it later.
    const auto sprite = [&](const char* _layer, int _order, Color _color)
    {
        SpriteRenderer& renderer = world.CreateGameObject(_layer).AddComponent<SpriteRenderer>();
        // One world unit: 18 pixels at 18 pixels per unit.
        renderer.Sprite(
            std::make_shared<Sprite>("Unit", 18, 18, std::vector<std::uint8_t>(18 * 18 * 4, 255), 18.0f));
        renderer.Color(_color);
        renderer.SortingLayerName(_layer);
        renderer.SortingOrder(_order);
        return &renderer;
    };
    sprite("Pieces", 0, {1, 0, 0, 1});
    sprite("Board", 5, {0, 0, 1, 1}); // a higher order does not lift it over a higher layer
    // Same layer as the red sprite but a lower order, so it starts out hidden and comes to the
    // front when its order rises to 1.
    SpriteRenderer* tinted = sprite("Pieces", -1, {0, 1, 0, 1});
    loop.RunFrame();
    ExpectColor(Pixel(0, 0), {1, 0, 0, 1}, "the piece layer over the board layer");

    tinted->SortingOrder(1);
    loop.RunFrame();
    ExpectColor(Pixel(0, 0), {0, 1, 0, 1}, "a higher order in the same layer");

    Canvas& menu = MenuCanvas();
    // Covers 150 to 170 across and 80 to 100 up, so its middle lies on the same pixel as the
    // sprites.
    Control<Image>(menu, 150, 80, 20, 20).Color({1, 1, 0, 1});
    loop.RunFrame();
    ExpectColor(Pixel(0, 0), {1, 1, 0, 1}, "the Menu layer covers the world");
}

TEST_F(DrawingTest, ASlicedImageAtAFractionalScaleHasNoSeams)
{
    Canvas& canvas = MenuCanvas();
    // At this scale the panel starts at about 9.6 pixels and is about 217.3 wide, so its edges and
    // the cuts between its slices fall between whole pixels. Slices rounded separately could leave
    // gaps there.
    canvas.ScaleFactor(0.7217f);
    Image& panel = Control<Image>(canvas, 13.3f, 11.7f, 301.1f, 170.9f);
    panel.Sprite(SpriteShapes::RoundedRect(48, 48, 12));
    panel.Type(Image::ImageType::Sliced);
    loop.RunFrame();
    // Every column and row across the panel's middle is covered.
    const SDL_FRect drawn = canvas.CanvasToRenderer(panel.Rect()->CanvasRect());
    const int middleY = static_cast<int>(drawn.y + drawn.h / 2),
              middleX = static_cast<int>(drawn.x + drawn.w / 2);
    // Two pixels at each end are left out because the panel's edge may cover them only partly.
    // Elsewhere a gap would let the black background through and drop red below 200.
    for (int x = static_cast<int>(drawn.x) + 2; x < static_cast<int>(drawn.x + drawn.w) - 2; ++x)
        ASSERT_GT(screen.PixelAt(x, middleY).r, 200) << "a seam at x " << x;
    for (int y = static_cast<int>(drawn.y) + 2; y < static_cast<int>(drawn.y + drawn.h) - 2; ++y)
        ASSERT_GT(screen.PixelAt(middleX, y).r, 200) << "a seam at y " << y;
}

TEST_F(DrawingTest, KeyboardFocusDrawsAFrameAroundTheSelectedControl)
{
    Canvas& canvas = MenuCanvas();
    EventSystem& events = world.CreateGameObject("EventSystem").AddComponent<EventSystem>();
    Button& play = Control<Button>(canvas, 100, 60, 120, 40);
    play.Owner().AddComponent<Image>().Color({0.2f, 0.4f, 0.9f, 1});
    Control<Button>(canvas, 100, 10, 120, 30).Owner().AddComponent<Image>();
    loop.RunFrame();
    // The button reaches from 60 to 100 up the canvas, so this point is 1.5 units above its top
    // edge and stays black unless a frame is drawn around it.
    const SDL_FPoint besideTop{160, 180 - 101.5f}; // canvas y 101.5: just above the button

    events.Navigate({0, -1}); // nothing selected yet: the first control is
    loop.RunFrame();
    ASSERT_EQ(events.CurrentSelected(), &play.Owner());
    ExpectColor(besideTop, events.FocusColor(), "the focus frame above the button");
    ExpectColor({160, 180 - 80}, {0.2f, 0.4f, 0.9f, 1}, "the button itself");

    // A press and release in the middle of the button: 100 + 120 / 2 = 160 and 60 + 40 / 2 = 80.
    // The selection stays while the frame goes, so the frame cannot depend on the selection alone.
    events.PointerDown({160, 80});
    events.PointerUp({160, 80});
    loop.RunFrame();
    EXPECT_EQ(events.CurrentSelected(), &play.Owner());
    ExpectColor(besideTop, Color::Black(), "a pointer press hides the frame");
}

TEST_F(DrawingTest, ControlsShowTheirStates)
{
    Canvas& canvas = MenuCanvas();
    Button& joined = Control<Button>(canvas, 10, 10, 100, 30);
    joined.Owner().AddComponent<Image>();
    joined.TargetGraphic(joined.GetComponent<Image>());
    // This is a copy, so the edited block has to be handed back to the button to take effect.
    ColorBlock colors = joined.Colors();
    colors.disabledColor = {0, 1, 0.2598448f, 1};
    joined.Colors(colors);
    joined.Interactable(false);

    Toggle& toggle = Control<Toggle>(canvas, 200, 10, 40, 40);
    GameObject& check = toggle.Owner().CreateChild("Check");
    // An inset of 10 on each side leaves a 20 x 20 mark in the 40 x 40 toggle, centred on canvas
    // point (220, 30), where both states are sampled.
    check.AddComponent<RectTransform>().Stretch(10, 10, 10, 10);
    Image& mark = check.AddComponent<Image>();
    mark.Color({1, 0, 1, 1});
    toggle.CheckGraphic(&mark);

    TextLabel& label = Control<TextLabel>(canvas, 10, 120, 300, 50);
    label.Text("Player 1 Wins");
    label.FontSize(28);
    loop.RunFrame();

    // Renderer pixels run down from the top: canvas y = 180 - pixel y.
    ExpectColor({60, 180 - 25}, {0, 1, 0.2598448f, 1}, "the button's disabled colour");
    ExpectColor({220, 180 - 30}, Color::Black(), "an unchecked toggle shows no mark");
    toggle.IsOn(true);
    loop.RunFrame();
    ExpectColor({220, 180 - 30}, {1, 0, 1, 1}, "the toggle's on state");

    int lit = 0;
    // The label spans 120 to 170 up the canvas, which is pixel rows 10 to 60, and 10 to 310
    // across. The exact number of lit pixels depends on the font, so only a lower limit is
    // checked.
    for (int y = 10; y < 60; ++y)
        for (int x = 10; x < 310; ++x)
            lit += screen.PixelAt(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(lit, 150) << "the label's text is drawn";
    EXPECT_GT(label.RenderedWidth(), 120);
}

} // namespace
} // namespace Runtime
