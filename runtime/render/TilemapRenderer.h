#pragma once

#include "runtime/render/Renderer.h"
#include "runtime/render/Sprite.h"

#include <cstdint>
#include <vector>

namespace Runtime
{

// Draws the tile map on its object cell by cell: each cell's sprite (by name from the sprite
// library; a plain square when it names none) filling the cell, tinted with the cell's own colour.
class TilemapRenderer : public Renderer
{
public:
    void Draw(Painter& _painter, const WorldView& _view) override;

private:
    // Each cell's sprite in the map's cell order, looked up by name again only after the map or the
    // sprite library changed.
    std::vector<SpritePtr> sprites;
    InstanceId spritesOf = 0;
    std::uint64_t spritesVersion = 0;
    std::uint64_t libraryGeneration = 0;
};

} // namespace Runtime
