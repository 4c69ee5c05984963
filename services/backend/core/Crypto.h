#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tessik::Backend
{

// Randomness from the operating system and the hashes behind tickets and test sign-in codes.
class Crypto
{
public:
    // _bytes random bytes from getrandom(2), as lowercase hex.
    static std::string RandomHex(std::size_t _bytes);
    static std::string Sha256Hex(std::string_view _data);
    static std::string HmacSha256Hex(std::string_view _key, std::string_view _data);
    static bool EqualInConstantTime(std::string_view _left, std::string_view _right);
};

} // namespace Tessik::Backend
