#pragma once

#include <string_view>

namespace Runtime
{

// The named drawing layers, back to front. What is drawn sorts by layer, then by its order within
// the layer; "Menu" is in front of the game so that menus cover the board.
class SortingLayers
{
public:
    // The layer's place from the back (Default, Background, Board, Pieces, UI, Menu); an unknown
    // name sorts as "Default".
    static int Index(std::string_view _name);
};

} // namespace Runtime
