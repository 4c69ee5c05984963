/*
 * Feeds simulated touch, mouse, keyboard and gamepad input to the manager and checks which input
 * type it reports after the frames that follow. Build puts the component into the test world and
 * lets it start; the tests then change the shared input state, run frames and read the result.
 */
#include "core/System/Input/InputManager.h"

#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::Tests
{
namespace
{

using CoreSystem::InputType;
using Runtime::KeyCode;

struct InputManagerTest : ::testing::Test
{
    CoreSystem::InputManager& Build()
    {
        // Filled in by the callback, so it may be dereferenced only after test.Build has run it.
        CoreSystem::InputManager* manager = nullptr;
        test.Build(
            [&]
            { manager = &test.world.CreateGameObject("Input").AddComponent<CoreSystem::InputManager>(); });
        test.Frames();
        return *manager;
    }

    CoreTestWorld test;
    // Refers into test.world, so it must stay declared after test.
    Runtime::InputState& input = test.world.Input();
};

TEST_F(InputManagerTest, FollowsTouchMouseKeyboardAndGamepad)
{
    auto& manager = Build();
    EXPECT_EQ(manager.CurrentInputType(), InputType::Controller);

    input.BeginTouch(1, {10, 10});
    test.Frames();
    EXPECT_EQ(manager.CurrentInputType(), InputType::Touch);
    input.EndTouch(1);
    test.Frames(2);

    input.PressMouseButton(0); // also Fire1, which does not make it a controller: the mouse went down
    test.Frames();
    EXPECT_EQ(manager.CurrentInputType(), InputType::Mouse);
    // Letting go is not a new input: the type stays Mouse until another device is used.
    input.ReleaseMouseButton(0);
    test.Frames();
    EXPECT_EQ(manager.CurrentInputType(), InputType::Mouse);

    input.PressKey(KeyCode::Space);
    test.Frames();
    EXPECT_EQ(manager.CurrentInputType(), InputType::Keyboard);
    input.ReleaseKey(KeyCode::Space);

    const int pad = input.ConnectGamepad("Pad");
    input.SetGamepadButton(pad, 3, true);
    test.Frames();
    EXPECT_EQ(manager.CurrentInputType(), InputType::Controller);
    EXPECT_TRUE(
        test.log.Contains(Runtime::LogLevel::Info, "Input Type Updated: Current Input Type is: Controller"));
}

TEST_F(InputManagerTest, AConnectedGamepadAtStartMeansController)
{
    // Must come before Build, since the names of connected controllers are logged when the manager
    // starts.
    input.ConnectGamepad("Pad One");
    Build();
    EXPECT_TRUE(test.log.Contains(Runtime::LogLevel::Info, "Currently connected controllers: Pad One"));
}

} // namespace
} // namespace Quorvel::Core::Tests
