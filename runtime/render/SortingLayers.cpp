#include "runtime/render/SortingLayers.h"

#include <algorithm>

namespace Runtime
{

std::vector<std::string>& SortingLayers::Layers()
{
    static std::vector<std::string> layers{"Default", "Background", "Board", "Pieces", "UI", "Menu"};
    return layers;
}

const std::vector<std::string>& SortingLayers::Names()
{
    return Layers();
}

void SortingLayers::Add(const std::string& _name)
{
    if (std::find(Layers().begin(), Layers().end(), _name) == Layers().end())
        Layers().push_back(_name);
}

int SortingLayers::Index(std::string_view _name)
{
    const auto& layers = Layers();
    const auto found = std::find(layers.begin(), layers.end(), _name);
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

} // namespace Runtime
