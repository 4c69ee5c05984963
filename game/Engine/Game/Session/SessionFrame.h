#pragma once

#include "core/System/Utilities/Guid.h"
#include "game/Engine/Game/Session/SessionFrameStats.h"

#include <chrono>
#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

// One round of a session. The config's round list and the run's list of decided rounds hold the
// same frame, so closing it after the round was decided shows in both.
class SessionFrame
{
public:
    using Clock = std::chrono::system_clock;

    Core::CoreSystem::Guid SessionId;
    // Seconds from start to stop; 0 while the round is open.
    double SessionDuration = 0;
    Clock::time_point SessionStartTime{};
    Clock::time_point SessionStopTime{};
    std::optional<SessionFrameStats> Stats;
};

} // namespace Quorvel::Game::Tessik::Engine
