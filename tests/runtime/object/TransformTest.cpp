/*
 * Checks how local and world transform values follow from each other along the parent chain, and
 * what a change of parent does to them. Each test builds a small hierarchy in its own World,
 * changes it and compares the result with numbers worked out by hand. Active state and the refusal
 * of cycles are covered through the same SetParent call.
 */
#include "runtime/object/World.h"

#include <gtest/gtest.h>

namespace
{

using namespace Runtime;

TEST(TransformTest, WorldValuesCombineTheParentChain)
{
    World world;
    GameObject& parent = world.CreateGameObject("parent");
    parent.Transform().LocalPosition({10, 20, 0});
    parent.Transform().LocalScale({2, 3, 1});
    GameObject& child = parent.CreateChild("child");
    child.Transform().LocalPosition({1, 1, 5});

    // The parent's scale applies to the child's local position before the parent's position is
    // added: 10 + 2 * 1 = 12 and 20 + 3 * 1 = 23.
    EXPECT_EQ(child.Transform().Position(), (Vector3{12, 23, 5}));
    EXPECT_EQ(child.Transform().LossyScale(), (Vector3{2, 3, 1}));

    // Writing a world position solves for the local one: (14 - 10) / 2 = 2 and (26 - 20) / 3 = 2.
    child.Transform().Position({14, 26, 0});
    EXPECT_EQ(child.Transform().LocalPosition(), (Vector3{2, 2, 0}));
}

TEST(TransformTest, ReparentingKeepsWorldOrLocalValuesAsAsked)
{
    World world;
    GameObject& from = world.CreateGameObject("from");
    from.Transform().LocalPosition({5, 0, 0});
    GameObject& to = world.CreateGameObject("to");
    to.Transform().LocalPosition({0, 10, 0});
    to.Transform().LocalScale({2, 2, 2});
    GameObject& moved = from.CreateChild("moved");
    moved.Transform().LocalPosition({1, 1, 0});

    // Keeping world values rewrites the local ones: scale 1 / 2 = 0.5, position (6 - 0) / 2 = 3
    // and (1 - 10) / 2 = -4.5.
    moved.SetParent(&to, true);
    EXPECT_EQ(moved.Transform().Position(), (Vector3{6, 1, 0}));
    EXPECT_EQ(moved.Transform().LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(from.ChildCount(), 0u);
    EXPECT_EQ(&to.Child(0), &moved);

    // With false the local values stay, so the object moves in the world: 5 + 3 = 8.
    moved.SetParent(&from, false);
    EXPECT_EQ(moved.Transform().LocalPosition(), (Vector3{3, -4.5f, 0}));
    EXPECT_EQ(moved.Transform().Position(), (Vector3{8, -4.5f, 0}));

    // Without a second argument the world position is kept; keeping the local one would give x =
    // 3.
    moved.SetParent(nullptr);
    EXPECT_EQ(moved.Transform().Position(), (Vector3{8, -4.5f, 0}));
    EXPECT_EQ(moved.Parent(), nullptr);
}

TEST(TransformTest, ParentingUnderOwnSubtreeIsRefused)
{
    World world;
    GameObject& root = world.CreateGameObject("root");
    GameObject& child = root.CreateChild("child");
    EXPECT_THROW(root.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(root.SetParent(&root), std::invalid_argument);
    EXPECT_EQ(child.Parent(), &root);
}

TEST(TransformTest, ReparentingUnderInactiveParentDeactivates)
{
    World world;
    GameObject& inactive = world.CreateGameObject("inactive");
    inactive.SetActive(false);
    GameObject& object = world.CreateGameObject("object");
    object.SetParent(&inactive);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(object.ActiveInHierarchy());
    object.SetParent(nullptr);
    EXPECT_TRUE(object.ActiveInHierarchy());
}

} // namespace
