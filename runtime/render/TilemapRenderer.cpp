/*
 * Draws each cell of its object's tilemap as a tinted sprite or, where there is none, as a plain
 * coloured box. Looking sprites up by name is kept out of the usual frame: the results stay in a
 * list parallel to the cells, rebuilt when the tilemap, its version or the sprite library's
 * generation differs from the last build.
 */
#include "runtime/render/TilemapRenderer.h"

#include "runtime/object/GameObject.h"
#include "runtime/render/ColorOps.h"
#include "runtime/render/Painter.h"
#include "runtime/render/SpriteLibrary.h"
#include "runtime/render/WorldView.h"
#include "runtime/space/Tilemap.h"

#include <algorithm>

namespace Runtime
{

void TilemapRenderer::Draw(Painter& _painter, const WorldView& _view)
{
    const Tilemap* tilemap = GetComponent<Tilemap>();
    if (tilemap == nullptr)
        return;
    if (tilemap->GetInstanceID() != spritesOf || tilemap->Version() != spritesVersion ||
        SpriteLibrary::Generation() != libraryGeneration)
    {
        sprites.clear();
        // Cells without a sprite get a null entry too, because the drawing loop matches entries to
        // cells by position alone.
        for (const auto& [cell, contents] : tilemap->Cells())
            sprites.push_back(contents.data.sprite.empty() ? nullptr
                                                           : SpriteLibrary::Find(contents.data.sprite));
        spritesOf = tilemap->GetInstanceID();
        spritesVersion = tilemap->Version();
        libraryGeneration = SpriteLibrary::Generation();
    }
    auto sprite = sprites.begin();
    for (const auto& [cell, contents] : tilemap->Cells())
    {
        // Corner to corner, so any scale (also a negative one) gives the cell's true box.
        const Vector3Int next{cell.x + 1, cell.y + 1, cell.z};
        const SDL_FPoint a = _view.ToScreen(tilemap->CellToWorld(cell));
        const SDL_FPoint b = _view.ToScreen(tilemap->CellToWorld(next));
        const SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        // The iterator must advance for every cell, drawn or filled, to stay in step.
        if (const Sprite* drawn = (sprite++)->get())
            _painter.DrawSprite(*drawn, box, contents.data.color);
        else
            _painter.FillRect(box, contents.data.color);
    }
}

} // namespace Runtime
