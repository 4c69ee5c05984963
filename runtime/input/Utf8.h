#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Runtime::Utf8
{

// Text positions are byte offsets that lie on code point boundaries. The helpers expect valid
// UTF-8, which is what Sanitised returns.

// The boundary after the code point at _position (the text's size at the end).
std::size_t Next(std::string_view _text, std::size_t _position);
// The boundary before _position (0 at the start).
std::size_t Previous(std::string_view _text, std::size_t _position);
std::size_t CodePointCount(std::string_view _text);
// The byte offset of the first _count code points (the whole size when the text is shorter).
std::size_t PrefixBytes(std::string_view _text, std::size_t _count);
// The text's valid code points on one line: invalid or overlong sequences, surrogates and control
// characters (line breaks and tabs included) are left out.
std::string Sanitised(std::string_view _text);

} // namespace Runtime::Utf8
