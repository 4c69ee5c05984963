#pragma once

#include "game/Engine/AI/CancellationToken.h"

#include <chrono>

namespace Quorvel::Game::Tessik::Engine
{

// The one-shot timers of the computer's decision steps: each sets its step's flag once after a
// delay and is never stopped. The timer thread keeps its own copy of the token, so a late firing
// sets only that step's flag, which nobody reads any more. One timer thread serves
// them all, so starting a timer costs the main thread a short lock and ending a routine waits for
// no thread: a timer that joined its own thread on the main thread would stall a frame for as long
// as the busy workers keep that thread from a core.
class AICancellationTimers
{
public:
    static void CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay);
};

} // namespace Quorvel::Game::Tessik::Engine
