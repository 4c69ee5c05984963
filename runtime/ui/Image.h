#pragma once

#include "runtime/render/Sprite.h"
#include "runtime/ui/Graphic.h"

namespace Runtime
{

// A sprite, or a plain rectangle of its colour when it has none, filling its rectangle.
class Image : public Graphic
{
public:
    enum class ImageType
    {
        Simple, // the sprite stretched over the rectangle
        Sliced, // the sprite's border kept, the middle stretched: rounded panels and buttons
    };

    const SpritePtr& Sprite() const { return sprite; }
    void Sprite(SpritePtr _sprite) { sprite = std::move(_sprite); }
    ImageType Type() const { return type; }
    void Type(ImageType _type) { type = _type; }
    // Simple sprites keep their proportions, centred in the rectangle.
    bool PreserveAspect() const { return preserveAspect; }
    void PreserveAspect(bool _preserve) { preserveAspect = _preserve; }

    void DrawGraphic(Painter& _painter, const SDL_FRect& _rect, float _scale) override;

private:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
};

} // namespace Runtime
