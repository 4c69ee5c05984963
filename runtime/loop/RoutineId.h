#pragma once

#include <cstdint>

namespace Runtime
{

// Names one started routine, to stop it or ask whether it still runs. The empty id names none.
struct RoutineId
{
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

} // namespace Runtime
