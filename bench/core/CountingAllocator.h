#pragma once

#include <cstdint>

namespace Quorvel::Core::Bench
{

// Heap allocations made by this program so far; global operator new counts them.
std::uint64_t AllocationCount();

} // namespace Quorvel::Core::Bench
