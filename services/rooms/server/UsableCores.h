#pragma once

#include <algorithm>
#include <sched.h>
#include <thread>

namespace Tessik::Rooms
{

// The cores this process may run on: taskset narrows them, hardware_concurrency does not see it.
inline unsigned UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
    {
        return std::max(std::thread::hardware_concurrency(), 1u);
    }
    return static_cast<unsigned>(CPU_COUNT(&set));
}

} // namespace Tessik::Rooms
