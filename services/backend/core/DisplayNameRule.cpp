#include "services/backend/core/DisplayNameRule.h"

#include "services/backend/storage/DisplayNameKey.h"

#include <utf8proc.h>

namespace Tessik::Backend
{
namespace
{

// Characters that show nothing, or show as a space other than the plain one, let a name pass for
// another: controls, format characters (bidirectional marks, joiners), line and paragraph
// separators, non-ASCII spaces and every other default-ignorable character (fillers, selectors).
bool LooksLikeNothingOrASpace(utf8proc_int32_t _codePoint)
{
    switch (utf8proc_category(_codePoint))
    {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return true;
    case UTF8PROC_CATEGORY_ZS:
        return _codePoint != ' ';
    default:
        return utf8proc_get_property(_codePoint)->ignorable;
    }
}

} // namespace

std::optional<std::string> DisplayNameRule::Problem(std::string_view _name)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < _name.size();)
    {
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(_name.data() + at),
                                             static_cast<utf8proc_ssize_t>(_name.size() - at), &codePoint);
        if (length <= 0)
            return "must be valid UTF-8";
        if (LooksLikeNothingOrASpace(codePoint))
            return "must hold visible characters and plain spaces only";
        at += static_cast<std::size_t>(length);
        ++characters;
    }
    if (characters < minLength || characters > maxLength)
        return "must be from 3 to 25 characters long";
    if (_name.front() == ' ' || _name.back() == ' ')
        return "must not begin or end with a space";
    return std::nullopt;
}

std::string DisplayNameRule::UniqueKey(std::string_view _name)
{
    return DisplayNameKey(_name);
}

} // namespace Tessik::Backend
