#pragma once

#include "runtime/render/ColorOps.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Sprite.h"

namespace Runtime
{

// Draws a sprite centred on its object, sized by the sprite's pixels per unit and the object's
// scale, multiplied by a tint colour.
class SpriteRenderer : public Renderer
{
public:
    const SpritePtr& Sprite() const { return sprite; }
    void Sprite(SpritePtr _sprite) { sprite = std::move(_sprite); }
    const Runtime::Color& Color() const { return color; }
    void Color(const Runtime::Color& _color) { color = _color; }

    void Draw(Painter& _painter, const WorldView& _view) override;

private:
    SpritePtr sprite;
    Runtime::Color color = Runtime::Color::White();
};

} // namespace Runtime
