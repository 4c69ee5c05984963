/*
 * Checks that an engine manager lists the game objects that hold player managers and passes its
 * sleep setting to the screen. The fixture installs a headless screen in SystemPlatform, so a test
 * can read back the value after building the world.
 */
#include "core/System/EngineManager.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "core/System/Display/HeadlessScreen.h"
#include "core/System/Platform/SystemPlatform.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

// Supplies only an id and its owning game object; the controller and profile manager are null.
class FakePlayerManager : public Runtime::Component, public Engine::IPlayerManager
{
public:
    explicit FakePlayerManager(std::int32_t _id) : id(_id) {}

    std::int32_t ID() const override { return id; }
    bool IsPlayerObject(const Runtime::GameObject* _gameObject) const override
    {
        // Compares addresses, so a child of the player object does not count as the player.
        return _gameObject == &Owner();
    }
    Runtime::GameObject* GetGameObject() const override { return &Owner(); }
    Engine::ControllerBase* GetController() const override { return nullptr; }
    Engine::IPlayerProfileManager* PlayerProfileManager() const override { return nullptr; }

private:
    std::int32_t id;
};

struct EngineManagerTest : ::testing::Test
{
    EngineManagerTest() { CoreSystem::SystemPlatform::Screen(&screen); }
    // Takes the pointer out while the screen still exists, so nothing run later can reach a
    // destroyed one.
    ~EngineManagerTest() override { CoreSystem::SystemPlatform::Screen(nullptr); }

    CoreSystem::HeadlessScreen screen;
    CoreTestWorld test;
};

TEST_F(EngineManagerTest, ListsThePlayerManagersBuiltAfterItAndAppliesTheSleepTimeout)
{
    CoreSystem::EngineManager* engine = nullptr;
    Runtime::GameObject* one = nullptr;
    Runtime::GameObject* two = nullptr;
    test.Build(
        [&]
        {
            // Created before the players, so the list cannot be complete at this point and has to
            // be filled later. The sleep option is likewise set after the component was added and
            // must still be applied.
            engine = &test.world.CreateGameObject("Engine").AddComponent<CoreSystem::EngineManager>();
            engine->sleepTimeout =
                static_cast<std::int32_t>(CoreSystem::EngineManager::SleepTimeoutOption::NeverSleep);
            one = &test.world.CreateGameObject("PlayerOne");
            one->AddComponent<FakePlayerManager>(1);
            // Placed below another object, so looking only at top-level objects would miss this
            // player.
            two = &test.world.CreateGameObject("Board").CreateChild("PlayerTwo");
            two->AddComponent<FakePlayerManager>(2);
        });

    ASSERT_EQ(engine->ActivePlayers().size(), 2u);
    // Entries refer to the game objects, not to the manager components, and here follow the order
    // of creation.
    EXPECT_EQ(engine->ActivePlayers()[0].Get(), one);
    EXPECT_EQ(engine->ActivePlayers()[1].Get(), two);
    EXPECT_EQ(screen.sleepTimeout, -1);
    EXPECT_EQ(CoreSystem::EngineManager::MaxPlayers, 4);
}

TEST_F(EngineManagerTest, LeavesTheSleepTimeoutToTheSystemByDefault)
{
    // Starts from a different value, so the check shows that -2 is really written by default and
    // not just left in place.
    screen.sleepTimeout = 30;
    test.Build([&] { test.world.CreateGameObject("Engine").AddComponent<CoreSystem::EngineManager>(); });
    EXPECT_EQ(screen.sleepTimeout, -2);
}

} // namespace
} // namespace Quorvel::Core::Tests
