#pragma once

#include <cstdint>

namespace Bench
{

// Every operator new in this program goes through a counter of its thread (see
// CountingAllocator.cpp), so a benchmark can show that a steady-state path allocates nothing: the
// calling thread's allocations so far. Other threads' (a file writer finishing what the scene's
// start gave it) are not the frame's.
std::uint64_t AllocationCount();

} // namespace Bench
