#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessik::Backend
{

// Display names: 3 to 25 printable characters (UTF-8), no surrounding spaces, unique per title
// regardless of ASCII letter case.
class DisplayNameRule
{
public:
    static constexpr std::size_t minLength = 3;
    static constexpr std::size_t maxLength = 25;

    // Why the name is refused, or nothing when it is acceptable.
    static std::optional<std::string> Problem(std::string_view _name);
    static std::string UniqueKey(std::string_view _name);
};

} // namespace Tessik::Backend
