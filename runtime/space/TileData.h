#pragma once

#include "runtime/space/Color.h"
#include "runtime/space/TileFlags.h"

#include <string>

namespace Runtime
{

// How a cell holding a tile is drawn and hit-tested; a tile fills it in (TileBase::GetTileData).
// sprite names an image the presentation layer knows; empty draws a plain coloured cell.
struct TileData
{
    enum class ColliderType
    {
        None,
        Sprite, // the whole cell (sprites fill their cell)
        Grid,   // the whole cell
    };

    std::string sprite;
    Color color = Color::White();
    TileFlags flags = TileFlags::LockColor;
    ColliderType colliderType = ColliderType::Sprite;
};

} // namespace Runtime
