/*
 * Turns rectangles, sprites and polylines into SDL render calls in screen pixels. Sprites hand
 * over their texture for this renderer on demand, and Tint sets the colour on that texture just
 * before it is copied. A polyline is first built as triangles in the shared vertex buffer, with
 * AddDisc appending the joins, and then goes out in one geometry call.
 */
#include "runtime/render/Painter.h"

#include <cmath>
#include <numbers>

namespace Runtime
{
namespace
{

// The modulation stays on the texture after the copy, so each texture draw sets it anew, even for
// plain white. Without that a sprite would appear in the tint of its previous draw.
void Tint(SDL_Texture* _texture, const Color& _tint)
{
    const SDL_Color c = ToSdl(_tint);
    SDL_SetTextureColorMod(_texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(_texture, c.a);
}

// _t is not clamped; DrawPolyline passes the share of the line's length already covered, from 0 to
// 1.
Color Lerp(const Color& _a, const Color& _b, float _t)
{
    return {_a.r + (_b.r - _a.r) * _t, _a.g + (_b.g - _a.g) * _t, _a.b + (_b.b - _a.b) * _t,
            _a.a + (_b.a - _a.a) * _t};
}

} // namespace

void Painter::FillRect(const SDL_FRect& _rect, const Color& _color)
{
    const SDL_Color c = ToSdl(_color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &_rect);
}

void Painter::DrawSprite(const Sprite& _sprite, const SDL_FRect& _rect, const Color& _tint, double _angle)
{
    SDL_Texture* texture = _sprite.Texture(renderer);
    // Texture returns null when SDL could not create one; the sprite is then left out of the
    // frame.
    if (texture == nullptr)
        return;
    Tint(texture, _tint);
    SDL_RenderCopyExF(renderer, texture, nullptr, &_rect, _angle, nullptr, SDL_FLIP_NONE);
}

void Painter::DrawSpriteSliced(const Sprite& _sprite, const SDL_FRect& _rect, const Color& _tint,
                               float _borderScale)
{
    const SpriteBorder& border = _sprite.Border();
    if (border.IsEmpty())
    {
        DrawSprite(_sprite, _rect, _tint);
        return;
    }
    SDL_Texture* texture = _sprite.Texture(renderer);
    if (texture == nullptr)
        return;
    Tint(texture, _tint);
    // Borders shrink together when the target is smaller than both of them.
    const float scale =
        std::fmin(_borderScale, std::fmin(_rect.w / static_cast<float>(border.left + border.right),
                                          _rect.h / static_cast<float>(border.top + border.bottom)));
    // The cuts in texture pixels: a sprite 64 wide with borders of 16 is cut at 0, 16, 48 and 64.
    // On the target, borders of 20 and 20 in a width of 30 give a scale of 30 / 40 = 0.75, so each
    // takes 15 and the middle column vanishes. The one scale serves both axes, which keeps the
    // corners in proportion.
    const int srcX[4] = {0, border.left, _sprite.Width() - border.right, _sprite.Width()};
    const int srcY[4] = {0, border.top, _sprite.Height() - border.bottom, _sprite.Height()};
    // Whole pixels, so neighbouring pieces share their edges: at a fractional canvas scale each piece
    // would otherwise be rounded on its own and leave a seam between them.
    const float dstX[4] = {std::round(_rect.x), std::round(_rect.x + border.left * scale),
                           std::round(_rect.x + _rect.w - border.right * scale),
                           std::round(_rect.x + _rect.w)};
    const float dstY[4] = {std::round(_rect.y), std::round(_rect.y + border.top * scale),
                           std::round(_rect.y + _rect.h - border.bottom * scale),
                           std::round(_rect.y + _rect.h)};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const SDL_Rect src{srcX[column], srcY[row], srcX[column + 1] - srcX[column],
                               srcY[row + 1] - srcY[row]};
            const SDL_FRect dst{dstX[column], dstY[row], dstX[column + 1] - dstX[column],
                                dstY[row + 1] - dstY[row]};
            // A side without a border, or a middle squeezed to nothing, gives a piece of zero or
            // negative size, which is skipped.
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0)
                SDL_RenderCopyF(renderer, texture, &src, &dst);
        }
}

void Painter::DrawTexture(SDL_Texture* _texture, const SDL_FRect& _rect, const Color& _tint)
{
    Tint(_texture, _tint);
    SDL_RenderCopyF(renderer, _texture, nullptr, &_rect);
}

// Appends a fan of 12 triangles, each from the centre to two rim points 30 degrees apart, 36
// vertices in all. It does not clear the buffer, so it can be called in the middle of building a
// line.
void Painter::AddDisc(SDL_FPoint _centre, float _radius, SDL_Color _color)
{
    constexpr int Steps = 12;
    for (int i = 0; i < Steps; ++i)
    {
        const float a0 = 2.0f * std::numbers::pi_v<float> * i / Steps;
        const float a1 = 2.0f * std::numbers::pi_v<float> * (i + 1) / Steps;
        vertices.push_back({_centre, _color, {0, 0}});
        vertices.push_back(
            {{_centre.x + _radius * std::cos(a0), _centre.y + _radius * std::sin(a0)}, _color, {0, 0}});
        vertices.push_back(
            {{_centre.x + _radius * std::cos(a1), _centre.y + _radius * std::sin(a1)}, _color, {0, 0}});
    }
}

void Painter::DrawPolyline(std::span<const SDL_FPoint> _points, float _width, const Color& _start,
                           const Color& _end)
{
    if (_points.size() < 2 || _width <= 0.0f)
        return;
    // The whole length is needed before the first vertex, because colour runs by distance and not
    // by point number. With segments of 30 and 10 the middle point gets 30 / 40 = 0.75 of the way
    // to the end colour.
    float total = 0.0f;
    for (std::size_t i = 1; i < _points.size(); ++i)
        total += std::hypot(_points[i].x - _points[i - 1].x, _points[i].y - _points[i - 1].y);
    vertices.clear();
    const float half = _width / 2.0f;
    float travelled = 0.0f;
    for (std::size_t i = 1; i < _points.size(); ++i)
    {
        const SDL_FPoint a = _points[i - 1], b = _points[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        const SDL_Color ca = ToSdl(Lerp(_start, _end, total > 0 ? travelled / total : 0.0f));
        travelled += length;
        const SDL_Color cb = ToSdl(Lerp(_start, _end, total > 0 ? travelled / total : 1.0f));
        // A repeated point has no direction, and dividing by its zero length would spoil the
        // vertices. It adds nothing to the distance, so the colours are unaffected.
        if (length <= 0.0f)
            continue;
        // The segment's normal, scaled to half the width. From (0, 0) to (10, 0) at width 4 it is
        // (0, 2), so the edges run at y = 2 and y = -2.
        const float nx = -(b.y - a.y) / length * half, ny = (b.x - a.x) / length * half;
        const SDL_Vertex a0{{a.x + nx, a.y + ny}, ca, {0, 0}}, a1{{a.x - nx, a.y - ny}, ca, {0, 0}};
        const SDL_Vertex b0{{b.x + nx, b.y + ny}, cb, {0, 0}}, b1{{b.x - nx, b.y - ny}, cb, {0, 0}};
        // Two triangles that share the edge from a1 to b0 make the segment's rectangle.
        vertices.insert(vertices.end(), {a0, a1, b0, b0, a1, b1});
        // Joins go on inner points only, so the line's two ends stay flat; lines up to 2 pixels
        // wide get none.
        if (i + 1 < _points.size() && half > 1.0f)
            AddDisc(b, half, cb);
    }
    if (!vertices.empty())
        SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

} // namespace Runtime
