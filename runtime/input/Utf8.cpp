/*
 * Walks UTF-8 text by code point and filters raw text down to clean single-line UTF-8. Stepping
 * and counting look just at whether a byte is a continuation byte, which is enough on valid text;
 * full decoding is left to the filter, so unchecked text goes through Sanitised first.
 */
#include "runtime/input/Utf8.h"

namespace Runtime::Utf8
{
namespace
{

bool Continuation(unsigned char _byte)
{
    // Continuation bytes have the top bits 10, so they span 0x80 to 0xBF.
    return (_byte & 0xC0) == 0x80;
}

// The length of the valid sequence at _at, or 0; its code point in _codePoint.
std::size_t Decode(std::string_view _text, std::size_t _at, char32_t& _codePoint)
{
    const auto lead = static_cast<unsigned char>(_text[_at]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80)
    {
        _codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        minimum = 0x80;
        _codePoint = lead & 0x1F;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        minimum = 0x800;
        _codePoint = lead & 0x0F;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        minimum = 0x10000;
        _codePoint = lead & 0x07;
    }
    else
        return 0;
    // A sequence cut off by the end of the text is rejected before its missing bytes are read.
    if (_at + length > _text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        const auto byte = static_cast<unsigned char>(_text[_at + i]);
        if (!Continuation(byte))
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        _codePoint = (_codePoint << 6) | (byte & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and is refused.
    const bool surrogate = _codePoint >= 0xD800 && _codePoint <= 0xDFFF;
    return _codePoint < minimum || _codePoint > 0x10FFFF || surrogate ? 0 : length;
}

bool Control(char32_t _codePoint)
{
    return _codePoint < 0x20 || (_codePoint >= 0x7F && _codePoint < 0xA0);
}

} // namespace

std::size_t Next(std::string_view _text, std::size_t _position)
{
    if (_position >= _text.size())
        return _text.size();
    ++_position;
    while (_position < _text.size() && Continuation(static_cast<unsigned char>(_text[_position])))
        ++_position;
    return _position;
}

std::size_t Previous(std::string_view _text, std::size_t _position)
{
    if (_position == 0)
        return 0;
    --_position;
    while (_position > 0 && Continuation(static_cast<unsigned char>(_text[_position])))
        --_position;
    return _position;
}

std::size_t CodePointCount(std::string_view _text)
{
    std::size_t count = 0;
    // Counting the bytes that start a code point avoids decoding: C3 A9 counts once.
    for (const char byte : _text)
        count += Continuation(static_cast<unsigned char>(byte)) ? 0 : 1;
    return count;
}

std::size_t PrefixBytes(std::string_view _text, std::size_t _count)
{
    std::size_t position = 0;
    for (std::size_t i = 0; i < _count && position < _text.size(); ++i)
        position = Next(_text, position);
    return position;
}

std::string Sanitised(std::string_view _text)
{
    std::string kept;
    kept.reserve(_text.size());
    for (std::size_t at = 0; at < _text.size();)
    {
        char32_t codePoint = 0;
        const std::size_t length = Decode(_text, at, codePoint);
        if (length == 0)
        {
            ++at; // skip one byte and resynchronise
            continue;
        }
        if (!Control(codePoint))
            kept.append(_text.substr(at, length));
        at += length;
    }
    return kept;
}

} // namespace Runtime::Utf8
