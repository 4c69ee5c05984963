#pragma once

#include <cstdint>

namespace Runtime
{

// Every scene object and component has one, unique for the whole run; never reused.
using InstanceId = std::int32_t;

} // namespace Runtime
