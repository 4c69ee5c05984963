#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::Core::CoreSystem
{

// A 128-bit globally unique identifier; its text form is the standard 36-character one,
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
class Guid
{
public:
    Guid() = default; // the all-zero GUID
    explicit Guid(const std::array<std::uint8_t, 16>& _bytes) : bytes(_bytes) {}

    // A random (version 4) GUID.
    static Guid NewGuid();
    // Reads the 36-character form, either case; anything else gives no value.
    static std::optional<Guid> Parse(std::string_view _text);

    bool IsEmpty() const { return *this == Guid(); }
    std::string ToString() const;
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }
    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

} // namespace Quorvel::Core::CoreSystem
