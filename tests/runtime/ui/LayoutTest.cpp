/*
 * Checks how interface rectangles are computed, scaled, stacked, scrolled and masked, with
 * expected values worked out by hand. Canvas coordinates start at the bottom left with y upwards,
 * on a canvas of 1280 x 720 unless a test rescales it. Tests change properties, then bring the
 * layout up to date with a forced canvas update or a frame before they read rectangles. The
 * scrolling tests share a fixture with a viewport 100 high over content 400 high, so the view can
 * travel 300 units. Pointer tests aim at positions taken from that layout.
 */
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/LayoutGroup.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/ScrollRect.h"
#include "runtime/ui/Scrollbar.h"
#include "tests/runtime/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace Runtime
{
namespace
{

TEST(RectTransform, AnchorsPivotAndSizeGiveTheRectangleAndTheTransformSitsAtThePivot)
{
    UiFixture ui; // canvas 1280 x 720
    struct Case
    {
        Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
        Rect expected;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {590, 335, 100, 50}},
        {{0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0}, {10, 20, 100, 50}},
        {{1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1}, {1170, 660, 100, 50}},
        {{0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f}, {10, 20, 1260, 680}},
        {{0, 1}, {1, 1}, {0, 0}, {0, 80}, {0.5f, 1}, {0, 640, 1280, 80}},
    };
    GameObject& object = ui.canvas->Owner().CreateChild("Panel");
    RectTransform& rect = object.AddComponent<RectTransform>();
    for (const Case& c : cases)
    {
        // One object serves the whole table, so a case has to set all five properties or it would
        // inherit values from the case before.
        rect.AnchorMin(c.anchorMin);
        rect.AnchorMax(c.anchorMax);
        rect.AnchoredPosition(c.anchoredPosition);
        rect.SizeDelta(c.sizeDelta);
        rect.Pivot(c.pivot);
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(rect.CanvasRect(), c.expected);
        const Vector3 at = object.Transform().Position();
        EXPECT_FLOAT_EQ(at.x, c.expected.x + c.expected.width * c.pivot.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y + c.expected.height * c.pivot.y);
    }
}

TEST(RectTransform, ChildrenFollowTheirParentAndTheCanvasScale)
{
    UiFixture ui;
    ui.canvas->ScaleFactor(2); // 640 x 360 canvas units
    GameObject& panel = ui.canvas->Owner().CreateChild("Panel");
    panel.AddComponent<RectTransform>().Stretch(40, 30, 40, 30);
    GameObject& child = panel.CreateChild("Corner");
    RectTransform& corner = child.AddComponent<RectTransform>();
    // The panel spans 40 to 600 and 30 to 330. The child hangs from its top right corner: 600 - 20
    // = 580 and 330 - 10 = 320.
    corner.Place({1, 1}, {0, 0}, {20, 10}, {1, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(corner.CanvasRect(), (Rect{580, 320, 20, 10}));
    EXPECT_THROW(ui.canvas->ScaleFactor(0), std::invalid_argument);
}

TEST(CanvasScaler, TheCanvasKeepsItsReferenceLayoutAtEveryWindowSize)
{
    struct Case
    {
        ScreenSize screen;
        float match;
        float scale;
    };
    // Match 0 follows the width, 800 / 1280 = 0.625, and match 1 the height, 600 / 720 = 0.833.
    // Halfway is their geometric mean, sqrt(0.625 * 0.833) = 0.7217; the plain average, 0.729,
    // would fail the tolerance.
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1920, 1080}, 0.5f, 1.5f},
        {{800, 600}, 0.0f, 0.625f},
        {{800, 600}, 1.0f, 600.0f / 720.0f},
        {{800, 600}, 0.5f, 0.7217f}, // between the two, so neither side overflows nor shrinks away
    };
    for (const Case& c : cases)
    {
        UiFixture ui;
        CanvasScaler& scaler = ui.canvas->Owner().AddComponent<CanvasScaler>();
        scaler.MatchWidthOrHeight(c.match);
        GameObject& corner = ui.canvas->Owner().CreateChild("Top right");
        RectTransform& rect = corner.AddComponent<RectTransform>();
        rect.Place({1, 1}, {0, 0}, {100, 50}, {1, 1});
        // The size changes after the control is placed, so the update has to recompute both the
        // scale and the layout.
        ui.world.ViewportSize() = c.screen;
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-3f) << c.screen.width << "x" << c.screen.height;
        // The corner control stays in the corner, at its size in screen pixels times the scale.
        const SDL_FRect drawn = ui.canvas->CanvasToRenderer(rect.CanvasRect());
        EXPECT_NEAR(drawn.x + drawn.w, static_cast<float>(c.screen.width), 0.01f);
        // Renderer coordinates run downwards, so the canvas's top edge comes out as y = 0.
        EXPECT_NEAR(drawn.y, 0.0f, 0.01f);
        EXPECT_NEAR(drawn.w, 100 * c.scale, 0.1f);
    }
    CanvasScaler scaler;
    // The screen's width is divided by the reference width, so a zero is refused.
    EXPECT_THROW(scaler.ReferenceResolution({0, 720}), std::invalid_argument);
}

TEST(LayoutGroup, StacksActiveChildrenAndFitsItsContent)
{
    UiFixture ui;
    GameObject& list = ui.canvas->Owner().CreateChild("List");
    RectTransform& listRect = list.AddComponent<RectTransform>();
    listRect.Place({0, 1}, {0, 0}, {200, 0}, {0, 1});
    LayoutGroup& layout = list.AddComponent<LayoutGroup>();
    layout.Spacing(5);
    layout.Padding(10);
    // Lets the group set its own length along the stacking axis, which replaces the height of 0
    // given above.
    layout.FitContent(true);
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i)
    {
        GameObject& row = list.CreateChild("Row");
        rows[i] = &row.AddComponent<RectTransform>();
        rows[i]->SizeDelta({50, 30});
    }
    // An inactive row takes neither its height nor a gap, so there is one spacing of 5 in the sum
    // below.
    rows[1]->Owner().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(listRect.CanvasRect(), (Rect{0, 720 - 85, 200, 85})); // 10 + 30 + 5 + 30 + 10
    // The width of 180 is the list's 200 less the padding on both sides and replaces the row's own
    // 50. The height of 30 is the row's own.
    EXPECT_EQ(rows[0]->CanvasRect(), (Rect{10, 720 - 40, 180, 30}));
    EXPECT_EQ(rows[2]->CanvasRect(), (Rect{10, 720 - 75, 180, 30}));

    // Across: the same children side by side, each as high as the group inside its padding.
    layout.Direction(LayoutGroup::Axis::Horizontal);
    // Only the 60 matters, since the fitted width replaces the 0. The rows are still 180 wide from
    // the first layout; their height becomes 60 - 2 * 10 = 40.
    listRect.SizeDelta({0, 60});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(listRect.CanvasRect(), (Rect{0, 720 - 60, 10 + 180 + 5 + 180 + 10, 60}));
    EXPECT_EQ(rows[2]->CanvasRect(), (Rect{195, 720 - 50, 180, 40}));
}

// A viewport of 100 units' height with twenty rows of 20 stacked in its content.
struct ScrollFixture : UiFixture
{
    ScrollFixture()
    {
        GameObject& view = canvas->Owner().CreateChild("Scroll View");
        view.AddComponent<RectTransform>().Place({0, 0}, {100, 100}, {200, 100}, {0, 0});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& content = view.CreateChild("Content");
        RectTransform& contentRect = content.AddComponent<RectTransform>();
        // Anchored along the viewport's top with the pivot at the top, the content grows downwards
        // as rows are added, and its width follows the viewport.
        contentRect.AnchorMin({0, 1});
        contentRect.AnchorMax({1, 1});
        contentRect.Pivot({0.5f, 1});
        contentRect.SizeDelta({0, 0});
        LayoutGroup& layout = content.AddComponent<LayoutGroup>();
        layout.FitContent(true);
        for (int i = 0; i < 20; ++i)
        {
            GameObject& row = content.CreateChild("Row " + std::to_string(i));
            rows.push_back(&row.AddComponent<RectTransform>());
            rows.back()->SizeDelta({0, 20});
        }
        scroll->Content(&contentRect);
        // Gives the content its fitted height of 20 * 20 = 400 before a test scrolls.
        Canvas::ForceUpdateCanvases();
    }

    ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> rows;
};

TEST(ScrollRect, ScrollsToARowAndStaysWithinTheContent)
{
    ScrollFixture ui;
    EXPECT_FLOAT_EQ(ui.scroll->VerticalNormalizedPosition(), 1.0f) << "starts with the top in view";

    // Row 10 starts 200 below the content's top, so the view moves 200 of its 300 units.
    ui.scroll->ScrollTo(*ui.rows[10]);
    EXPECT_FLOAT_EQ(ui.rows[10]->CanvasRect().y + 20, 200) << "row 10's top meets the viewport's top";
    EXPECT_NEAR(ui.scroll->VerticalNormalizedPosition(), 1.0f - 200.0f / 300.0f, 1e-5);

    // Row 19 starts at 380, beyond the 300 the view can travel, so it stops at the bottom.
    ui.scroll->ScrollTo(*ui.rows[19]); // cannot go past the bottom
    EXPECT_FLOAT_EQ(ui.scroll->VerticalNormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(ui.rows[19]->CanvasRect().y, 100) << "the last row rests on the viewport's bottom";

    ui.scroll->VerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(ui.rows[0]->CanvasRect().y + 20, 200);
    // Values outside 0 to 1 are clamped.
    ui.scroll->VerticalNormalizedPosition(7.0f);
    EXPECT_FLOAT_EQ(ui.scroll->VerticalNormalizedPosition(), 1.0f);
}

TEST(ScrollRect, TheWheelAndAScrollbarDragMoveIt)
{
    ScrollFixture ui;
    GameObject& bar = ui.canvas->Owner().CreateChild("Scrollbar");
    bar.AddComponent<RectTransform>().Place({0, 0}, {300, 100}, {20, 100}, {0, 0});
    bar.AddComponent<Image>();
    Scrollbar& scrollbar = bar.AddComponent<Scrollbar>();
    GameObject& handle = bar.CreateChild("Handle");
    scrollbar.HandleRect(&handle.AddComponent<RectTransform>());
    handle.AddComponent<Image>();
    ui.scroll->VerticalScrollbar(&scrollbar);
    // Starts the bar at the top, in step with the view.
    scrollbar.Value(1.0f);
    ui.Frame();

    ui.world.Input().MoveMouse({150, 150});
    ui.world.Input().Scroll({0, -2}); // towards the player: further down the list
    ui.Frame();
    // Two wheel steps move the view 60 units, 30 for each.
    EXPECT_NEAR(ui.scroll->VerticalNormalizedPosition(), 1.0f - 60.0f / 300.0f, 1e-5);
    EXPECT_NEAR(scrollbar.Value(), ui.scroll->VerticalNormalizedPosition(), 1e-5)
        << "the bar follows the view";
    // The handle's share of the track is the visible share of the content.
    EXPECT_NEAR(scrollbar.Size(), 100.0f / 400.0f, 1e-5);

    // Dragging the handle to the bottom of the track scrolls to the end.
    ui.world.Input().MoveMouse({310, 190});
    ui.world.Input().PressMouseButton(0);
    ui.Frame();
    // The pointer ends at y = 90, ten units below the track, and the value stops at 0.
    ui.world.Input().MoveMouse({310, 90});
    ui.Frame();
    ui.world.Input().ReleaseMouseButton(0);
    ui.Frame();
    EXPECT_FLOAT_EQ(scrollbar.Value(), 0.0f);
    EXPECT_FLOAT_EQ(ui.scroll->VerticalNormalizedPosition(), 0.0f);
}

TEST(ScrollRect, AButtonThatTheReleaseDragsUnderTheFingerIsClicked)
{
    ScrollFixture ui;
    GameObject& row = ui.rows[2]->Owner(); // 140..160 up the screen
    row.AddComponent<Image>();
    int clicks = 0;
    row.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    Canvas::ForceUpdateCanvases();

    // A finger lifted 20 units higher drags the row with it: the release lands on the moved row.
    ui.events->PointerDown({150, 150});
    ui.events->PointerUp({150, 170});
    // The row now covers 160 to 180, which contains the release point at 170.
    EXPECT_FLOAT_EQ(ui.rows[2]->CanvasRect().y, 160);
    EXPECT_EQ(clicks, 1);
}

TEST(Scrollbar, NavigationAlongItsAxisStepsTheValueAndAcrossItMovesOn)
{
    UiFixture ui;
    Scrollbar& bar = ui.Add<Scrollbar>("Bar", 100, 100, 20, 200);
    Button& right = ui.Add<Button>("Right", 300, 180);
    bar.Value(0.5f);
    bar.Select();
    ui.Tap(KeyCode::UpArrow);
    // One key press moves the value by 0.1; up raises it in the bar's starting direction.
    EXPECT_FLOAT_EQ(bar.Value(), 0.6f);
    bar.SetDirection(Scrollbar::Direction::TopToBottom);
    ui.Tap(KeyCode::UpArrow);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f) << "up lowers a top-to-bottom bar";
    // Right runs across a vertical bar, so it leaves the value alone and moves the selection to
    // the button beside it.
    ui.Tap(KeyCode::RightArrow);
    EXPECT_EQ(ui.events->CurrentSelected(), &right.Owner());
}

TEST(Canvas, AMaskKeepsPointersToItsRectangle)
{
    ScrollFixture ui;
    Button& row = ui.rows[12]->Owner().AddComponent<Button>(); // below the viewport
    ui.rows[12]->Owner().AddComponent<Image>();
    int clicks = 0;
    row.onClick.AddListener([&] { ++clicks; });
    // Row 12 starts 240 below the content's top, so it covers y -60 to -40, well under the
    // viewport's bottom at 100.
    const Rect hidden = ui.rows[12]->CanvasRect();
    ui.Click(hidden.x + 10, hidden.y + 10);
    EXPECT_EQ(clicks, 0);
    ui.scroll->ScrollTo(*ui.rows[12]);
    // Read again because scrolling moved the row to 180 to 200, inside the mask; the earlier
    // rectangle is a copy and still holds the old place.
    const Rect shown = ui.rows[12]->CanvasRect();
    ui.Click(shown.x + 10, shown.y + 10);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Runtime
