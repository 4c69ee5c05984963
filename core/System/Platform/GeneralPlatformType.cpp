/*
 * Gives the platform class a readable name for the log, falling back to "UnKnown" for numbers
 * outside the enumeration.
 */
#include "core/System/Platform/GeneralPlatformType.h"

#include <array>

namespace Quorvel::Core::CoreSystem
{

std::string_view ToString(GeneralPlatformType _type)
{
    // Entries follow the enumerators' numbers: PC_Touch is 4 and picks the fifth name.
    static constexpr std::array<std::string_view, 5> names = {"UnKnown", "Console", "Mobile", "PC",
                                                              "PC_Touch"};
    const auto index = static_cast<std::size_t>(_type);
    return index < names.size() ? names[index] : "UnKnown";
}

} // namespace Quorvel::Core::CoreSystem
