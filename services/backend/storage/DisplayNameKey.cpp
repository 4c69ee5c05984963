/*
 * Maps the name with utf8proc and only then trims it, because the mapping can itself turn other
 * characters, such as a no-break space, into plain spaces.
 */
#include "services/backend/storage/DisplayNameKey.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace Tessik::Backend
{

std::string DisplayNameKey(std::string_view _name)
{
    utf8proc_uint8_t* folded = nullptr;
    const auto length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(_name.data()),
                     static_cast<utf8proc_ssize_t>(_name.size()), &folded,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                    UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
    // Invalid UTF-8 is refused before a name is stored; as a key it stands for itself.
    if (length < 0)
        return std::string(_name);
    // utf8proc allocates the result with malloc; key points into it, hence the copy on return.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(folded, &std::free);
    std::string_view key(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(length));
    const auto first = key.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // For "  bob " first is 2 and the last letter is at 4, so 4 + 1 - 2 = 3 bytes stay.
    return std::string(key.substr(first, key.find_last_not_of(' ') + 1 - first));
}

} // namespace Tessik::Backend
