#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Runtime
{

// The named drawing layers, back to front. What is drawn sorts by layer, then by its order within
// the layer; "Menu" is in front of the game so that menus cover the board.
class SortingLayers
{
public:
    // Default, Background, Board, Pieces, UI, Menu.
    static const std::vector<std::string>& Names();
    // Appends a layer in front of all others; adding a known name does nothing.
    static void Add(const std::string& _name);
    // The layer's place from the back; an unknown name sorts as "Default".
    static int Index(std::string_view _name);

private:
    static std::vector<std::string>& Layers();
};

} // namespace Runtime
