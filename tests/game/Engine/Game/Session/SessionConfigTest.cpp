/*
 * Checks that a session's remaining time is its duration less the offset and the time of every
 * recorded round.
 */
#include "game/Engine/Game/Session/SessionConfig.h"

#include <gtest/gtest.h>

namespace Quorvel::Game::Tessik::Engine
{
namespace
{

TEST(SessionConfigTest, RemainingTimeCarriesOverThePlayedRounds)
{
    SessionConfig config;
    config.SessionDuration = 120;
    config.SessionTimeOffset = 0.5;
    EXPECT_DOUBLE_EQ(config.RemainingTime(), 119.5);

    for (double played : {30.0, 45.25, 0.0}) // the last round is still open
    {
        auto frame = std::make_shared<SessionFrame>();
        frame->SessionDuration = played;
        config.Frames().push_back(frame);
    }
    // Comes to 44.25; the open round counts as zero.
    EXPECT_DOUBLE_EQ(config.RemainingTime(), 120 - 30 - 45.25 - 0.5);

    config.Frames().front()->SessionDuration = 100;
    // 120 - 100 - 45.25 - 0.5 gives -25.75: the result is not clamped at zero.
    EXPECT_LT(config.RemainingTime(), 0) << "a session played out ends at the next scene start";
}

} // namespace
} // namespace Quorvel::Game::Tessik::Engine
