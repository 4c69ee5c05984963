#pragma once

#include "runtime/render/ColorOps.h"
#include "runtime/render/Sprite.h"

#include <SDL_rect.h>
#include <SDL_render.h>
#include <span>
#include <vector>

namespace Runtime
{

// Drawing primitives in screen pixels (origin top left, y down) on one renderer.
// Its vertex buffer is kept between calls, so a steady frame allocates nothing.
class Painter
{
public:
    explicit Painter(SDL_Renderer* _renderer) : renderer(_renderer) {}

    SDL_Renderer* Renderer() const { return renderer; }

    void FillRect(const SDL_FRect& _rect, const Color& _color);
    // _angle in degrees, clockwise on screen, about the rectangle's centre.
    void DrawSprite(const Sprite& _sprite, const SDL_FRect& _rect, const Color& _tint, double _angle = 0.0);
    // Nine-patch: the sprite's border keeps its size (times _borderScale), the middle stretches.
    void DrawSpriteSliced(const Sprite& _sprite, const SDL_FRect& _rect, const Color& _tint,
                          float _borderScale = 1.0f);
    void DrawTexture(SDL_Texture* _texture, const SDL_FRect& _rect, const Color& _tint);
    // A polyline of the given width whose colour runs from _start to _end along its length,
    // with round joins so corners of the board's square stay closed.
    void DrawPolyline(std::span<const SDL_FPoint> _points, float _width, const Color& _start,
                      const Color& _end);

private:
    void AddDisc(SDL_FPoint _centre, float _radius, SDL_Color _color);

    SDL_Renderer* renderer;
    std::vector<SDL_Vertex> vertices;
};

} // namespace Runtime
