#pragma once

#include "runtime/render/IconKind.h"
#include "runtime/render/Sprite.h"

namespace Runtime
{

// Sprites drawn in code, white and anti-aliased, so that a tint gives them their colour.
// Sizes are in pixels; each sprite covers one world unit per `_pixelsPerUnit` pixels.
class SpriteShapes
{
public:
    static SpritePtr Square(int _size = 4);
    static SpritePtr Disc(int _diameter, float _pixelsPerUnit = 100.0f);
    static SpritePtr Ring(int _diameter, int _thickness, float _pixelsPerUnit = 100.0f);
    // Its corners are its border, so drawn sliced it keeps round corners at any size.
    static SpritePtr RoundedRect(int _width, int _height, int _radius);
    static SpritePtr Icon(IconKind _kind, int _size = 64);
};

} // namespace Runtime
