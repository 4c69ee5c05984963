/*
 * Draws an image in one of three ways, tested in this order: a plain fill without a sprite, a
 * sliced sprite, or a simple one.
 */
#include "runtime/ui/Image.h"

#include "runtime/render/Painter.h"

#include <algorithm>

namespace Runtime
{

void Image::DrawGraphic(Painter& _painter, const SDL_FRect& _rect, float _scale)
{
    const Runtime::Color drawn = DrawnColor();
    if (sprite == nullptr)
    {
        _painter.FillRect(_rect, drawn);
        return;
    }
    if (type == ImageType::Sliced)
    {
        _painter.DrawSpriteSliced(*sprite, _rect, drawn, _scale);
        return;
    }
    SDL_FRect target = _rect;
    if (preserveAspect)
    {
        // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rectangle gets 2,
        // is drawn 200 by 100 and starts 50 down.
        const float fit = std::min(_rect.w / sprite->Width(), _rect.h / sprite->Height());
        target.w = sprite->Width() * fit;
        target.h = sprite->Height() * fit;
        target.x = _rect.x + (_rect.w - target.w) / 2;
        target.y = _rect.y + (_rect.h - target.h) / 2;
    }
    _painter.DrawSprite(*sprite, target, drawn);
}

} // namespace Runtime
