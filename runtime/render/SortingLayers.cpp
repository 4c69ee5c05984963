/*
 * Turns a layer name into its drawing position by searching a fixed list, so reordering that list
 * changes what covers what.
 */
#include "runtime/render/SortingLayers.h"

#include <algorithm>
#include <array>

namespace Runtime
{

int SortingLayers::Index(std::string_view _name)
{
    static constexpr std::array<std::string_view, 6> layers{"Default", "Background", "Board",
                                                            "Pieces",  "UI",         "Menu"};
    const auto found = std::find(layers.begin(), layers.end(), _name);
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

} // namespace Runtime
