#pragma once

#include "game/Engine/AI/CancellationToken.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Quorvel::Game::Tessik::Engine
{

// Sets a token once after a delay, from its own thread. Destroying the timer before it fires
// stops it without setting the token.
class OneShotCancellationTimer
{
public:
    OneShotCancellationTimer(CancellationToken _token, std::chrono::milliseconds _delay)
        : thread(
              [this, _token, _delay](std::stop_token _stop)
              {
                  std::unique_lock lock(mutex);
                  wake.wait_for(lock, _stop, _delay, [] { return false; });
                  if (!_stop.stop_requested())
                  {
                      _token.Cancel();
                  }
              })
    {
    }

private:
    std::mutex mutex;
    std::condition_variable_any wake;
    std::jthread thread; // last, so that it stops and joins before the mutex goes
};

} // namespace Quorvel::Game::Tessik::Engine
