#pragma once

#include <atomic>
#include <oneapi/tbb/parallel_for.h>

namespace Quorvel::Game::Tessik::Engine
{

// A loop over 0 .. count-1 with the "break" of a parallel loop: a body that finds _stop true
// at its start asks the loop to break and then still does its own work. Once an iteration has
// broken, no later iteration starts; earlier and running ones complete.
//
// Run in parallel only where a subtree is big enough to pay for a task; run serially the same
// loop keeps the same guarantees (the scheduler merely happened to go in order).
class AIBreakableLoop
{
public:
    template <typename Stop, typename Body>
    static void Run(int _count, bool _parallel, const Stop& _stop, const Body& _body)
    {
        if (!_parallel)
        {
            for (int i = 0; i < _count; ++i)
            {
                const bool breaks = _stop();
                _body(i);
                if (breaks)
                {
                    return;
                }
            }
            return;
        }
        std::atomic<int> breakAt{_count};
        tbb::parallel_for(0, _count,
                          [&](int _i)
                          {
                              if (_i > breakAt.load(std::memory_order_relaxed))
                              {
                                  return;
                              }
                              if (_stop())
                              {
                                  int current = breakAt.load(std::memory_order_relaxed);
                                  while (_i < current && !breakAt.compare_exchange_weak(
                                                             current, _i, std::memory_order_relaxed))
                                  {
                                  }
                              }
                              _body(_i);
                          });
    }
};

} // namespace Quorvel::Game::Tessik::Engine
