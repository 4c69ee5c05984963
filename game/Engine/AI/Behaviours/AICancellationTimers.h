#pragma once

#include "game/Engine/AI/CancellationToken.h"

#include <chrono>

namespace Quorvel::Game::Tessik::Engine
{

// The one-shot timers of the computer's routines: each sets its decision's flag once after a delay
// and is never stopped (a late firing sets a flag nobody reads any more). One timer thread serves
// them all, so starting a timer costs the main thread a short lock and ending a routine waits for
// no thread: a timer that joined its own thread on the main thread would stall a frame for as long
// as the busy workers keep that thread from a core.
class AICancellationTimers
{
public:
    static void CancelAfter(const CancellationToken& _token, std::chrono::milliseconds _delay);
};

} // namespace Quorvel::Game::Tessik::Engine
