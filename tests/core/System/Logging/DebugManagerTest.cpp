#include "core/System/Logging/DebugManager.h"

#include "core/System/Logging/Logging.h"
#include "runtime/input/KeyCode.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

TEST(DebugManagerTest, SetsLoggingAtCreationAndF2FlipsIt)
{
    Tests::CoreTestWorld test;
    test.Build(
        [&]
        {
            auto& debug = test.world.CreateGameObject("Debug").AddComponent<DebugManager>();
            debug.enableLogging = false;
            debug.enableDebugInput = true;
        });
    EXPECT_FALSE(Logging::EnableLogging);
    test.world.Input().PressKey(Runtime::KeyCode::F2);
    test.Frames();
    EXPECT_TRUE(Logging::EnableLogging);
    test.Frames();
    EXPECT_TRUE(Logging::EnableLogging) << "a held key flips it once";
    test.world.Input().ReleaseKey(Runtime::KeyCode::F2);
    test.world.Input().PressKey(Runtime::KeyCode::F2);
    test.Frames();
    EXPECT_FALSE(Logging::EnableLogging);
}

TEST(DebugManagerTest, WithoutDebugInputF2DoesNothing)
{
    Tests::CoreTestWorld test;
    test.Build(
        [&]
        {
            auto& debug = test.world.CreateGameObject("Debug").AddComponent<DebugManager>();
            debug.enableLogging = true;
            debug.enableDebugInput = false;
        });
    test.world.Input().PressKey(Runtime::KeyCode::F2);
    test.Frames();
    EXPECT_TRUE(Logging::EnableLogging);
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
