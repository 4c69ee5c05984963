/*
 * Checks the runtime's 2D geometry by building small worlds and comparing results with coordinates
 * worked out by hand. The camera tests set a viewport size, map between pixels and world points,
 * and then see which camera counts as the main one. The collider and tilemap tests put their
 * objects under a scaled parent, so local and world numbers differ and a skipped transform shows
 * up. The tilemap cases share a fixture whose collider sits on the same object as the map and must
 * follow the map's edits.
 */
#include "runtime/object/World.h"
#include "runtime/space/BoxCollider2D.h"
#include "runtime/space/Camera.h"
#include "runtime/space/CircleCollider2D.h"
#include "runtime/space/Tilemap.h"
#include "runtime/space/TilemapCollider2D.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using namespace Runtime;

TEST(CameraTest, ScreenAndWorldConvertBothWays)
{
    World world;
    world.ViewportSize() = {800, 400};
    GameObject& object = world.CreateGameObject("camera");
    object.Transform().LocalPosition({10, 5, -10});
    Camera& camera = object.AddComponent<Camera>();
    // Half the view's height: the view is 4 units high and 4 * 800 / 400 = 8 wide, which makes 100
    // pixels to a unit.
    camera.orthographicSize = 2;

    EXPECT_EQ(camera.ViewSize(), (Vector2{8, 4}));
    EXPECT_EQ(camera.ScreenToWorldPoint({400, 200, 0}), (Vector3{10, 5, -10}));
    // The screen z is a distance in front of the camera, so -10 + 10 = 0. Pixel (0, 0) is the
    // bottom left, half a view from the centre: 10 - 4 = 6 and 5 - 2 = 3.
    EXPECT_EQ(camera.ScreenToWorldPoint({0, 0, 10}), (Vector3{6, 3, 0}));
    EXPECT_EQ(camera.ScreenToWorldPoint({800, 400, 0}), (Vector3{14, 7, -10}));
    EXPECT_EQ(camera.WorldToScreenPoint({6, 3, 0}), (Vector3{0, 0, 10}));

    EXPECT_EQ(Camera::Main(world), &camera);
    camera.Enabled(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST(CameraTest, AFitAreaStaysInViewOnEveryScreenShape)
{
    World world;
    Camera& camera = world.CreateGameObject("camera").AddComponent<Camera>();
    camera.orthographicSize = 3;
    camera.fitArea = {10, 7};
    struct Case
    {
        ScreenSize screen;
        float size;
    };
    // The expected size is the larger of half the area's height, 3.5, and half its width divided
    // by the screen's aspect. At 1280x720 the width needs 5 / 1.78 = 2.81, so 3.5 wins; at 800x600
    // it needs 3.75 and at 600x800 it needs 6.67.
    const Case cases[] = {
        {{1280, 720}, 3.5f},                      // wide: the area's height decides
        {{800, 600}, 10.0f / 2 / (800.0f / 600)}, // narrow: its width does
        {{600, 800}, 10.0f / 2 / (600.0f / 800)},
    };
    for (const Case& c : cases)
    {
        world.ViewportSize() = c.screen;
        EXPECT_FLOAT_EQ(camera.OrthographicSizeInUse(), c.size) << c.screen.width;
        EXPECT_GE(camera.ViewSize().x, 10.0f - 1e-4f);
        EXPECT_GE(camera.ViewSize().y, 7.0f - 1e-4f);
        // Clicks map through the same view the drawing uses.
        EXPECT_NEAR(camera.ScreenToWorldPoint({static_cast<float>(c.screen.width), 0, 0}).x,
                    camera.ViewSize().x / 2, 1e-4f);
    }
    // An empty area hands the choice back to orthographicSize.
    camera.fitArea = {};
    EXPECT_EQ(camera.OrthographicSizeInUse(), 3.0f);
}

TEST(CameraTest, MainIsTheFirstInTheHierarchyOfItsOwnWorld)
{
    World world, other;
    other.CreateGameObject("elsewhere").AddComponent<Camera>();
    Camera& first = world.CreateGameObject("first").AddComponent<Camera>();
    Camera& second = world.CreateGameObject("second").AddComponent<Camera>();
    world.CreateGameObject("overlay").AddComponent<Camera>().isMain = false;
    first.Enabled(false);
    EXPECT_EQ(Camera::Main(world), &second);
    first.Enabled(true); // enabled after second, still first in the hierarchy
    EXPECT_EQ(Camera::Main(world), &first);
    first.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(world), &second);
    world.DestroyImmediate(second.Owner());
    // What remains is an inactive camera, one with isMain off and one in another world; none of
    // them counts.
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST(ColliderTest, PointTestsFollowPositionScaleAndState)
{
    World world;
    GameObject& parent = world.CreateGameObject("parent");
    parent.Transform().LocalScale({2, 2, 1});
    GameObject& object = parent.CreateChild("shape");
    object.Transform().LocalPosition({1, 0, 0}); // world (2, 0)
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    CircleCollider2D& circle = object.AddComponent<CircleCollider2D>();

    struct Case
    {
        Vector2 point;
        bool inBox;
        bool inCircle;
    };
    const Case cases[] = {
        {{2, 0}, true, true},       // centre
        {{3, 1}, true, false},      // box corner (edges count), outside the circle's radius 1
        {{2, 1}, true, true},       // circle rim
        {{3.01f, 0}, false, false}, // just outside both
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(box.OverlapPoint(c.point), c.inBox);
        EXPECT_EQ(circle.OverlapPoint(c.point), c.inCircle);
    }
    // The offset is in local units. Scaled by 2 it moves the centre from x = 2 to 3, so the box
    // spans 2 to 4 and the point lies on its edge.
    box.offset = {0.5f, 0};
    EXPECT_TRUE(box.OverlapPoint({4, 0}));
    box.Enabled(false);
    EXPECT_FALSE(box.OverlapPoint({4, 0}));
    object.SetActive(false);
    EXPECT_FALSE(circle.OverlapPoint({2, 0}));
}

class TilemapTest : public ::testing::Test
{
protected:
    // The member initialisers run before this body, so tile already exists here although it is
    // declared further down.
    TilemapTest()
    {
        GameObject& grid = world.CreateGameObject("grid");
        grid.Transform().LocalScale({2, 2, 1});
        GameObject& object = grid.CreateChild("tiles");
        object.Transform().LocalPosition({-1, 1, 0});
        tilemap = &object.AddComponent<Tilemap>();
        collider = &object.AddComponent<TilemapCollider2D>();
        tile->data.sprite = "board-point";
        tile->data.color = Color{0.5f, 0.5f, 0.5f, 1};
        // Rows run downwards from y = 0 to -2, so the bounds start at y = -2. The nine cells share
        // one Tile.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y > -3; --y)
                tilemap->SetTile({x, y, 0}, tile);
    }

    World world;
    std::shared_ptr<Tile> tile = std::make_shared<Tile>();
    Tilemap* tilemap = nullptr;
    TilemapCollider2D* collider = nullptr;
};

TEST_F(TilemapTest, BoundsAndCellConversions)
{
    EXPECT_EQ(tilemap->CellBounds(), (BoundsInt{{0, -2, 0}, {3, 3, 1}}));
    EXPECT_EQ(tilemap->TileCount(), 9u);
    // The map's origin is at world (-2, 2); cells are two world units wide.
    EXPECT_EQ(tilemap->CellToWorld({1, -1, 0}), (Vector3{0, 0, 0}));
    EXPECT_EQ(tilemap->GetCellCenterWorld({1, -1, 0}), (Vector3{1, 1, 0}));
    EXPECT_EQ(tilemap->GetLayoutCellCenter(), (Vector3{0.5f, 0.5f, 0}));
    // Cells are found by rounding down, not towards zero: (0.1 - 2) / 2 = -0.95 gives row -1. In
    // the next check (-2.1 + 2) / 2 = -0.05 gives column -1, just left of the map.
    EXPECT_EQ(tilemap->WorldToCell({1.9f, 0.1f, 0}), (Vector3Int{1, -1, 0}));
    EXPECT_EQ(tilemap->WorldToCell({-2.1f, 0, 0}), (Vector3Int{-1, -1, 0}));
    EXPECT_EQ(tilemap->GetTile<Tile>({2, -2, 0}), tile.get());
    EXPECT_EQ(tilemap->GetTile({3, 0, 0}), nullptr);

    tilemap->SetTile({0, 0, 0}, nullptr);
    EXPECT_FALSE(tilemap->HasTile({0, 0, 0}));
    EXPECT_EQ(Tilemap().CellBounds(), BoundsInt{});
}

TEST_F(TilemapTest, ColourNeedsTheLockClearedAndSurvivesRefresh)
{
    Vector3Int cell{1, -1, 0};
    Color red{1, 0, 0, 1};
    std::uint64_t before = tilemap->Version();
    tilemap->SetColor(cell, red);
    EXPECT_EQ(tilemap->GetColor(cell), tile->data.color); // locked by default
    EXPECT_EQ(tilemap->Version(), before);

    tilemap->SetTileFlags(cell, TileFlags::None);
    tilemap->SetColor(cell, red);
    // The edit to the shared tile reaches a cell only when that cell is refreshed. Cell (0, 0) is
    // not, and so keeps the old sprite below.
    tile->data.sprite = "board-point-lit";
    tilemap->RefreshTile(cell);
    EXPECT_EQ(tilemap->GetColor(cell), red);
    EXPECT_EQ(tilemap->Cells().at(cell).data.sprite, "board-point-lit");
    EXPECT_EQ(tilemap->Cells().at({0, 0, 0}).data.sprite, "board-point");
    EXPECT_GT(tilemap->Version(), before);
}

TEST_F(TilemapTest, ColliderCoversCellsWithCollidingTiles)
{
    // Cell (1, -1) covers world 0 to 2 on both axes, so this point is its centre.
    EXPECT_TRUE(collider->OverlapPoint({1, 1}));
    EXPECT_FALSE(collider->OverlapPoint({-2.5f, 1}));
    auto ghost = std::make_shared<Tile>();
    ghost->data.colliderType = TileData::ColliderType::None;
    // Replacing the tile is enough; the test makes no call to rebuild the collider.
    tilemap->SetTile({1, -1, 0}, ghost);
    EXPECT_FALSE(collider->OverlapPoint({1, 1}));
}

} // namespace
