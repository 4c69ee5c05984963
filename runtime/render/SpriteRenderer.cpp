/*
 * Turns a sprite's pixel size and its object's scale into a box for the painter.
 */
#include "runtime/render/SpriteRenderer.h"

#include "runtime/object/GameObject.h"
#include "runtime/render/Painter.h"
#include "runtime/render/WorldView.h"

#include <cmath>

namespace Runtime
{

void SpriteRenderer::Draw(Painter& _painter, const WorldView& _view)
{
    if (sprite == nullptr)
        return;
    const Vector3 scale = Transform().LossyScale();
    // 200 pixels at 100 per unit with scale -1.5 give 3 units; fabs keeps the size positive.
    const float width = sprite->Width() / sprite->PixelsPerUnit() * std::fabs(scale.x);
    const float height = sprite->Height() / sprite->PixelsPerUnit() * std::fabs(scale.y);
    _painter.DrawSprite(*sprite, _view.BoxAt(Transform().Position(), width, height), color);
}

} // namespace Runtime
