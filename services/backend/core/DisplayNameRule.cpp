#include "services/backend/core/DisplayNameRule.h"

#include <cstdint>

namespace Tessik::Backend
{
namespace
{

// Decodes one UTF-8 sequence at _at; returns 0 for an invalid one.
std::size_t DecodeUtf8(std::string_view _text, std::size_t _at, std::uint32_t& _codePoint)
{
    const auto lead = static_cast<unsigned char>(_text[_at]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xe  ? 3
                         : (lead >> 3) == 0x1e ? 4
                                               : 0;
    if (length == 0 || _at + length > _text.size())
        return 0;
    _codePoint = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(_text[_at + i]);
        if ((next >> 6) != 0x2)
            return 0;
        _codePoint = (_codePoint << 6) | (next & 0x3f);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (_codePoint < smallest[length] || _codePoint > 0x10ffff ||
        (_codePoint >= 0xd800 && _codePoint <= 0xdfff))
        return 0;
    return length;
}

bool IsPrintable(std::uint32_t _codePoint)
{
    return _codePoint >= 0x20 && _codePoint != 0x7f && !(_codePoint >= 0x80 && _codePoint <= 0x9f) &&
           !(_codePoint >= 0x2028 && _codePoint <= 0x202e) && _codePoint != 0xfeff;
}

} // namespace

std::optional<std::string> DisplayNameRule::Problem(std::string_view _name)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < _name.size();)
    {
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(_name, at, codePoint);
        if (length == 0)
            return "must be valid UTF-8";
        if (!IsPrintable(codePoint))
            return "must hold printable characters only";
        at += length;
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
    std::string key(_name);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

} // namespace Tessik::Backend
