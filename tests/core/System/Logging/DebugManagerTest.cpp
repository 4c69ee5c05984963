/*
 * Checks that the debug manager copies its logging setting to the global Logging::EnableLogging
 * flag at creation, and that F2 flips the flag only when debug input is enabled.
 */
#include "core/System/Logging/DebugManager.h"

#include "core/System/Logging/Logging.h"
#include "runtime/input/KeyCode.h"
#include "tests/core/CoreTestWorld.h"

#include <gtest/gtest.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

struct DebugManagerTest : ::testing::Test
{
    Tests::CoreTestWorld test;

    void BuildDebugManager(bool _enableLogging, bool _enableDebugInput)
    {
        test.Build(
            [&]
            {
                auto& debug = test.world.CreateGameObject("Debug").AddComponent<DebugManager>();
                // Both settings are made inside the build callback, so that they are in place when
                // the manager applies them.
                debug.enableLogging = _enableLogging;
                debug.enableDebugInput = _enableDebugInput;
            });
    }
    void PressF2()
    {
        // Releasing first turns every call into a new press. The key stays down afterwards, which
        // the held-key check relies on.
        test.world.Input().ReleaseKey(Runtime::KeyCode::F2);
        test.world.Input().PressKey(Runtime::KeyCode::F2);
        test.Frames();
    }
};

TEST_F(DebugManagerTest, SetsLoggingAtCreationAndF2FlipsIt)
{
    BuildDebugManager(false, true);
    EXPECT_FALSE(Logging::EnableLogging);
    PressF2();
    EXPECT_TRUE(Logging::EnableLogging);
    test.Frames();
    EXPECT_TRUE(Logging::EnableLogging) << "a held key flips it once";
    PressF2();
    EXPECT_FALSE(Logging::EnableLogging);
}

TEST_F(DebugManagerTest, WithoutDebugInputF2DoesNothing)
{
    BuildDebugManager(true, false);
    PressF2();
    EXPECT_TRUE(Logging::EnableLogging);
}

} // namespace
} // namespace Quorvel::Core::CoreSystem
