/*
 * Copies objects with World::Instantiate and checks what the copy shares with its original. Values
 * are copied, references into the copied subtree are turned to the new objects, and references
 * leading outside it stay as they were. Piece supports this by passing its references to the remap
 * and by noting in Awake whether they were already right. The other tests cover inactive originals
 * and components that cannot be copied.
 */
#include "runtime/events/EventCallback.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/object/World.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{

using namespace Runtime;

struct Args
{
};

// A piece-like component: a value, a reference into its own subtree, one outside it, an event.
class Piece : public Component
{
public:
    int value = 0;
    Ref<GameObject> skin;
    Ref<Component> owner;
    Component* rawOwner = nullptr;
    Event<Args> moved;
    bool skinResolvedAtAwake = false;

protected:
    // In the original this runs inside AddComponent, before skin is set, and gives false. A true
    // in the copy therefore shows that remapping came before its Awake.
    void Awake() override { skinResolvedAtAwake = skin && skin->IsChildOf(Owner()); }
    void RemapReferences(const ReferenceRemap& remap) override
    {
        // Each reference field has to be passed here; one left out would still point into the
        // original's subtree.
        remap(skin);
        remap(owner);
        remap(rawOwner);
    }
};

class Player : public Component
{
};

class Uncopyable : public Component
{
public:
    // A unique_ptr member removes the copy constructor, and that is what makes the component
    // uncopyable.
    std::unique_ptr<int> state;
};

TEST(InstantiateTest, CopiesValuesRemapsInsideAndKeepsOutside)
{
    World world;
    GameObject& playerObject = world.CreateGameObject("player");
    Player& player = playerObject.AddComponent<Player>();
    GameObject& template_ = playerObject.CreateChild("piece");
    template_.Transform().LocalPosition({1, 2, 0});
    GameObject& skin = template_.CreateChild("skin");
    Piece& piece = template_.AddComponent<Piece>();
    piece.value = 7;
    piece.skin = &skin;
    piece.owner = &player;
    piece.rawOwner = &player;
    EventCallback<Args> listener{[](EventSender, Args&) {}};
    piece.moved.Subscribe(listener);

    // Given a component, Instantiate copies its whole object with the children and returns the
    // matching component of the copy.
    Piece& copy = world.Instantiate(piece, &playerObject);

    EXPECT_NE(&copy, &piece);
    EXPECT_EQ(copy.value, 7);
    EXPECT_EQ(copy.Owner().Name(), "piece(Clone)");
    EXPECT_EQ(copy.Owner().Parent(), &playerObject);
    EXPECT_EQ(copy.Transform().LocalPosition(), (Vector3{1, 2, 0}));
    ASSERT_TRUE(copy.skin);
    EXPECT_NE(copy.skin.Get(), &skin);
    EXPECT_EQ(copy.skin->Parent(), &copy.Owner());
    EXPECT_EQ(copy.skin->Name(), "skin");
    EXPECT_TRUE(copy.skinResolvedAtAwake);
    // The player lies above the copied subtree, so both kinds of reference still lead to the
    // original player.
    EXPECT_EQ(copy.owner.Get(), &player);
    EXPECT_EQ(copy.rawOwner, &player);
    // Subscriptions are not copied; otherwise the listener would hear from a piece it never
    // subscribed to.
    EXPECT_FALSE(copy.moved.HasSubscribers());
    EXPECT_EQ(piece.skin.Get(), &skin);
}

TEST(InstantiateTest, InactiveOriginalGivesInactiveCopyThatWakesWhenActivated)
{
    World world;
    GameObject& original = world.CreateGameObject("template");
    Piece& piece = original.AddComponent<Piece>();
    original.SetActive(false);
    GameObject& copy = world.Instantiate(original);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_FALSE(copy.GetComponent<Piece>()->IsActiveAndEnabled());
    copy.SetActive(true);
    EXPECT_TRUE(copy.GetComponent<Piece>()->IsActiveAndEnabled());
    EXPECT_FALSE(piece.IsActiveAndEnabled());
}

TEST(InstantiateTest, UncopyableComponentRefusesBeforeAnythingIsMade)
{
    World world;
    GameObject& original = world.CreateGameObject("template");
    // The obstacle sits in a child, so the whole subtree has to be checked before the first object
    // is made.
    original.CreateChild("child").AddComponent<Uncopyable>();
    EXPECT_THROW(world.Instantiate(original), std::logic_error);
    EXPECT_EQ(world.RootObjects().size(), 1u);
}

} // namespace
