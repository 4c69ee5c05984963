#pragma once

#include "runtime/render/Renderer.h"

namespace Runtime
{

// Draws the tile map on its object cell by cell: each cell's sprite (by name from the sprite
// library; a plain square when it names none) filling the cell, tinted with the cell's own colour.
class TilemapRenderer : public Renderer
{
public:
    void Draw(Painter& _painter, const WorldView& _view) override;
};

} // namespace Runtime
