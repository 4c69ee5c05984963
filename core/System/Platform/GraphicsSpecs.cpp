/*
 * Gives the graphics class a readable name for the log, falling back to "Custom" for numbers
 * outside the enumeration.
 */
#include "core/System/Platform/GraphicsSpecs.h"

#include <array>

namespace Quorvel::Core::CoreSystem
{

std::string_view ToString(GraphicsSpecs _specs)
{
    // Entries follow the enumerators' numbers: High is 5 and picks the sixth name.
    static constexpr std::array<std::string_view, 7> names = {"Custom",     "Low",  "Medium",   "MediumFast",
                                                              "MediumHigh", "High", "UltraHigh"};
    const auto index = static_cast<std::size_t>(_specs);
    return index < names.size() ? names[index] : "Custom";
}

} // namespace Quorvel::Core::CoreSystem
