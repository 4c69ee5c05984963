#pragma once

#include "game/Engine/AI/AIBoardSnapshot.h"
#include "game/Engine/AI/AIClock.h"
#include "game/Engine/AI/AIGenerationRules.h"
#include "game/Engine/AI/AIMinMaxScoreValues.h"
#include "game/Engine/AI/AISettings.h"

#include <chrono>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace Quorvel::Game::Tessik::Engine
{

// Receives a decision's timing lines (caller, text) for the game's log; may be empty.
using AITimingLog = std::function<void(std::string_view _caller, std::string_view _message)>;

// What one computer decision works from: the snapshot of the board, the AI settings, the five
// scores, where its timing lines go and the clock its time-outs run on. Copied into every worker.
struct AIDecisionContext
{
    AIBoardSnapshot snapshot;
    AISettings settings;
    AIMinMaxScoreValues values;
    AITimingLog log;
    std::shared_ptr<AIClock> clock = AIClock::Real();

    AIGenerationRules Rules() const { return {snapshot.geometry, snapshot.winRowCount, values}; }

    // "... : Milliseconds [{0}], Seconds [{1}], Minutes [{2}]" with the whole milliseconds
    // since _start, those times 0.001 and those divided by 60000 in single precision.
    void LogElapsed(std::string_view _caller, std::string_view _text, AIClock::TimePoint _start) const
    {
        if (!log)
        {
            return;
        }
        const std::int64_t milliseconds =
            std::chrono::duration_cast<std::chrono::milliseconds>(clock->Now() - _start).count();
        log(_caller, fmt::format("{0} : Milliseconds [{1}], Seconds [{2}], Minutes [{3}]", _text,
                                 milliseconds, static_cast<double>(milliseconds) * 0.001,
                                 static_cast<float>(milliseconds) / 60000.0f));
    }
};

} // namespace Quorvel::Game::Tessik::Engine
