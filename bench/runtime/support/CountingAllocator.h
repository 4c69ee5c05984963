#pragma once

#include <cstdint>

namespace Bench
{

// Every operator new in this program goes through a counter (see CountingAllocator.cpp), so a
// benchmark can show that a steady-state path allocates nothing.
std::uint64_t AllocationCount();

} // namespace Bench
