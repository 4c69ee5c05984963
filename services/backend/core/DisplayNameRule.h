#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessik::Backend
{

// Display names: 3 to 25 visible characters (UTF-8), no surrounding spaces, no control, format or
// other zero-width characters and no space but the ASCII one; unique per title among names that
// look alike (compared by DisplayNameKey: case folded, NFKC).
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
