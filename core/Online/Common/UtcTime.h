#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Quorvel::Core::Online
{

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Reads the backend's time form, "2026-12-22T23:20:47.123Z" (the fraction optional); nothing for any
// other text.
std::optional<UtcTime> ParseUtcTime(std::string_view _text);

} // namespace Quorvel::Core::Online
