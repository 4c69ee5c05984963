/*
 * Makes white sprites whose shape lives in the alpha channel alone. Each public method gives Make
 * an inside-test in pixels; Rasterise samples it for every pixel and Make wraps the bytes in a
 * Sprite. For icons, IconShape supplies a test in a -1 to 1 space, composed of circles, boxes,
 * capsules and triangles, and Icon converts pixel positions to that space. Nothing is cached here,
 * so each call rasterises anew and returns a separate sprite.
 */
#include "runtime/render/SpriteShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace Runtime
{
namespace
{

// Inside-test in the sprite's own space: u and v run from -1 to 1, v upwards.
using Shape = std::function<bool(float, float)>;

// Coverage by 4 x 4 supersampling: cheap at these sizes and smooth enough for edges.
std::vector<std::uint8_t> Rasterise(int _width, int _height,
                                    const std::function<bool(float, float)>& _insidePx)
{
    // Sample points lie at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions, 16 in all.
    constexpr int Samples = 4;
    // Every byte starts at 255, so the colour is white throughout and the loop writes alpha only.
    // Transparent pixels stay white too, which avoids dark fringes when edges are filtered.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4, 255);
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
        {
            int covered = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    covered += _insidePx(x + (sx + 0.5f) / Samples, y + (sy + 0.5f) / Samples) ? 1 : 0;
            // 8 of 16 samples inside give 8 * 255 / 16 = 127, rounded down; all 16 give exactly
            // 255.
            pixels[(static_cast<std::size_t>(y) * _width + x) * 4 + 3] =
                static_cast<std::uint8_t>(covered * 255 / (Samples * Samples));
        }
    return pixels;
}

// _insidePx takes pixel positions from the top left with y downwards, like the rows. It is called
// only before Make returns, so it may refer to the caller's locals.
SpritePtr Make(std::string _name, int _width, int _height, const std::function<bool(float, float)>& _insidePx,
               float _pixelsPerUnit = 100.0f, SpriteBorder _border = {})
{
    return std::make_shared<Sprite>(std::move(_name), _width, _height, Rasterise(_width, _height, _insidePx),
                                    _pixelsPerUnit, _border);
}

float Length(float _x, float _y)
{
    return std::sqrt(_x * _x + _y * _y);
}

bool InCircle(float _u, float _v, float _cx, float _cy, float _r)
{
    return Length(_u - _cx, _v - _cy) <= _r;
}

// Edges count as inside. The first corner must be the lower left one, or the box is empty.
bool InBox(float _u, float _v, float _x0, float _y0, float _x1, float _y1)
{
    return _u >= _x0 && _u <= _x1 && _v >= _y0 && _v <= _y1;
}

// A thick line with round ends from (ax, ay) to (bx, by).
bool InCapsule(float _u, float _v, float _ax, float _ay, float _bx, float _by, float _r)
{
    const float dx = _bx - _ax, dy = _by - _ay;
    // t is the point's projection on the segment, clamped to the ends, which gives the round caps.
    // From (0, 0) to (2, 0), the point (3, 0) has t = 6 / 4 = 1.5, clamped to 1, so its distance
    // is 1. The two ends must differ, as their squared distance is the divisor.
    const float t = std::clamp(((_u - _ax) * dx + (_v - _ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(_u - (_ax + t * dx), _v - (_ay + t * dy)) <= _r;
}

bool InTriangle(float _u, float _v, float _ax, float _ay, float _bx, float _by, float _cx, float _cy)
{
    // The sign of this cross product tells on which side of an edge the point lies; 0 is on its
    // line.
    const auto side = [&](float _x0, float _y0, float _x1, float _y1)
    { return (_x1 - _x0) * (_v - _y0) - (_y1 - _y0) * (_u - _x0); };
    const float d0 = side(_ax, _ay, _bx, _by), d1 = side(_bx, _by, _cx, _cy), d2 = side(_cx, _cy, _ax, _ay);
    // Accepting either sign lets the corners be given clockwise or anticlockwise; the icons below
    // use both.
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

Shape IconShape(IconKind _kind)
{
    switch (_kind)
    {
    case IconKind::Check:
        return [](float u, float v)
        {
            // Both strokes end at (-0.2, -0.45), so their round caps join into a smooth corner.
            return InCapsule(u, v, -0.6f, 0.0f, -0.2f, -0.45f, 0.13f) ||
                   InCapsule(u, v, -0.2f, -0.45f, 0.65f, 0.5f, 0.13f);
        };
    case IconKind::Cross:
        return [](float u, float v)
        {
            return InCapsule(u, v, -0.55f, -0.55f, 0.55f, 0.55f, 0.13f) ||
                   InCapsule(u, v, -0.55f, 0.55f, 0.55f, -0.55f, 0.13f);
        };
    case IconKind::Play:
        return [](float u, float v) { return InTriangle(u, v, -0.45f, -0.65f, -0.45f, 0.65f, 0.65f, 0.0f); };
    case IconKind::Pause:
        return [](float u, float v)
        { return InBox(u, v, -0.5f, -0.6f, -0.15f, 0.6f) || InBox(u, v, 0.15f, -0.6f, 0.5f, 0.6f); };
    case IconKind::ArrowLeft:
        return [](float u, float v)
        {
            // Three strokes meet at the tip (-0.55, 0). ArrowRight uses the same numbers with u
            // negated, so change both together.
            return InCapsule(u, v, -0.55f, 0, 0.1f, 0.6f, 0.13f) ||
                   InCapsule(u, v, -0.55f, 0, 0.1f, -0.6f, 0.13f) ||
                   InCapsule(u, v, -0.55f, 0, 0.6f, 0, 0.13f);
        };
    case IconKind::ArrowRight:
        return [](float u, float v)
        {
            return InCapsule(u, v, 0.55f, 0, -0.1f, 0.6f, 0.13f) ||
                   InCapsule(u, v, 0.55f, 0, -0.1f, -0.6f, 0.13f) ||
                   InCapsule(u, v, 0.55f, 0, -0.6f, 0, 0.13f);
        };
    case IconKind::Speaker:
    case IconKind::SpeakerMuted:
    {
        // Captured by value, because the returned test outlives this call.
        const bool muted = _kind == IconKind::SpeakerMuted;
        return [muted](float u, float v)
        {
            // The three triangles together form a cone that widens from a half height of 0.25 at u
            // = -0.45 to 0.7 at u = 0.05.
            const bool body = InBox(u, v, -0.75f, -0.25f, -0.4f, 0.25f) ||
                              InTriangle(u, v, -0.45f, -0.25f, -0.45f, 0.25f, 0.05f, 0.0f) ||
                              InTriangle(u, v, -0.45f, 0.25f, 0.05f, 0.7f, 0.05f, 0.0f) ||
                              InTriangle(u, v, -0.45f, -0.25f, 0.05f, -0.7f, 0.05f, 0.0f) ||
                              InBox(u, v, -0.05f, -0.7f, 0.05f, 0.7f);
            if (muted)
                return body || InCapsule(u, v, 0.3f, -0.3f, 0.75f, 0.3f, 0.09f) ||
                       InCapsule(u, v, 0.3f, 0.3f, 0.75f, -0.3f, 0.09f);
            const float r = Length(u - 0.05f, v);
            // Two ring bands around (0.05, 0), cut to their right-hand part. (0.4, 0) has r = 0.35
            // and lies in the inner band; (0.55, 0) has r = 0.5 and falls in the gap.
            const bool waves = u > 0.2f && ((r > 0.3f && r < 0.45f) || (r > 0.6f && r < 0.75f));
            return body || waves;
        };
    }
    case IconKind::Music:
        return [](float u, float v)
        {
            // Each stem starts at the height of its head's centre and overlaps the head's right
            // edge, so the two join without a gap.
            return InCircle(u, v, -0.35f, -0.5f, 0.25f) || InCircle(u, v, 0.45f, -0.35f, 0.25f) ||
                   InBox(u, v, -0.17f, -0.5f, -0.05f, 0.65f) || InBox(u, v, 0.63f, -0.35f, 0.75f, 0.8f) ||
                   InCapsule(u, v, -0.11f, 0.6f, 0.69f, 0.75f, 0.1f);
        };
    case IconKind::Gamepad:
        return [](float u, float v)
        {
            const bool body = InCapsule(u, v, -0.45f, 0.0f, 0.45f, 0.0f, 0.42f) ||
                              InCapsule(u, v, -0.55f, -0.1f, -0.7f, -0.45f, 0.22f) ||
                              InCapsule(u, v, 0.55f, -0.1f, 0.7f, -0.45f, 0.22f);
            // The pad and buttons are taken out of the body, leaving transparent holes that show
            // what lies behind the icon.
            const bool pad =
                InBox(u, v, -0.58f, -0.05f, -0.32f, 0.05f) || InBox(u, v, -0.5f, -0.13f, -0.4f, 0.13f);
            const bool buttons = InCircle(u, v, 0.35f, 0.08f, 0.07f) || InCircle(u, v, 0.52f, -0.07f, 0.07f);
            return body && !pad && !buttons;
        };
    case IconKind::Trophy:
        return [](float u, float v)
        {
            const bool cup = InBox(u, v, -0.45f, 0.1f, 0.45f, 0.7f) || InCircle(u, v, 0.0f, 0.1f, 0.45f);
            const float rl = Length(u + 0.45f, v - 0.35f), rr = Length(u - 0.45f, v - 0.35f);
            // Rings between radii 0.14 and 0.26 around the cup's two sides; the limits on u keep
            // the outer part of each.
            const bool handles =
                (rl > 0.14f && rl < 0.26f && u < -0.4f) || (rr > 0.14f && rr < 0.26f && u > 0.4f);
            // The stem reaches up to -0.3, past the cup's lowest point at -0.35, so no gap shows
            // between them.
            return (cup && v > -0.35f) || handles || InBox(u, v, -0.08f, -0.55f, 0.08f, -0.3f) ||
                   InBox(u, v, -0.35f, -0.72f, 0.35f, -0.55f);
        };
    case IconKind::Person:
        return [](float u, float v)
        {
            // The cut at -0.05 separates the shoulders from the head, whose lowest point is 0.38 -
            // 0.3 = 0.08.
            return InCircle(u, v, 0.0f, 0.38f, 0.3f) ||
                   (InCircle(u, v, 0.0f, -0.55f, 0.65f) && v < -0.05f && v > -0.75f);
        };
    }
    // A kind without a case above gives a fully transparent icon.
    return [](float, float) { return false; };
}

// SpriteLibrary registers icons under these strings, so changing one breaks lookups by the old
// name.
const char* IconName(IconKind _kind)
{
    switch (_kind)
    {
    case IconKind::Check:
        return "Check";
    case IconKind::Cross:
        return "Cross";
    case IconKind::Play:
        return "Play";
    case IconKind::Pause:
        return "Pause";
    case IconKind::ArrowLeft:
        return "ArrowLeft";
    case IconKind::ArrowRight:
        return "ArrowRight";
    case IconKind::Speaker:
        return "Speaker";
    case IconKind::SpeakerMuted:
        return "SpeakerMuted";
    case IconKind::Music:
        return "Music";
    case IconKind::Gamepad:
        return "Gamepad";
    case IconKind::Trophy:
        return "Trophy";
    case IconKind::Person:
        return "Person";
    }
    return "Icon";
}

} // namespace

SpritePtr SpriteShapes::Square(int _size)
{
    return Make("Square", _size, _size, [](float, float) { return true; });
}

SpritePtr SpriteShapes::Disc(int _diameter, float _pixelsPerUnit)
{
    const float r = _diameter / 2.0f;
    return Make(
        "Disc", _diameter, _diameter, [r](float x, float y) { return Length(x - r, y - r) <= r; },
        _pixelsPerUnit);
}

SpritePtr SpriteShapes::Ring(int _diameter, int _thickness, float _pixelsPerUnit)
{
    const float r = _diameter / 2.0f;
    // The band grows inwards from the rim: diameter 128 with thickness 14 keeps distances from 50
    // to 64. A thickness of r or more leaves no hole.
    const float inner = r - static_cast<float>(_thickness);
    return Make(
        "Ring", _diameter, _diameter,
        [r, inner](float x, float y)
        {
            const float d = Length(x - r, y - r);
            return d <= r && d >= inner;
        },
        _pixelsPerUnit);
}

SpritePtr SpriteShapes::RoundedRect(int _width, int _height, int _radius)
{
    const float w = static_cast<float>(_width), h = static_cast<float>(_height),
                r = static_cast<float>(_radius);
    return Make(
        "RoundedRect", _width, _height,
        [w, h, r](float x, float y)
        {
            // The nearest point of the rectangle shrunk by r on each side. For 64 x 64 with r =
            // 16, (4, 4) clamps to (16, 16), about 17 away and so outside; (4, 30) clamps to (16,
            // 30), 12 away and inside. The radius must not exceed half of either side, since clamp
            // needs its lower limit no greater than its upper one.
            const float cx = std::clamp(x, r, w - r), cy = std::clamp(y, r, h - r);
            return Length(x - cx, y - cy) <= r;
        },
        100.0f, SpriteBorder{_radius, _radius, _radius, _radius});
}

SpritePtr SpriteShapes::Icon(IconKind _kind, int _size)
{
    const Shape shape = IconShape(_kind);
    const float half = _size / 2.0f;
    // Rows run down but v runs up, hence the swapped subtraction: at size 64, x = 48 gives u = 0.5
    // and y = 16 gives v = 0.5.
    return Make(IconName(_kind), _size, _size,
                [&shape, half](float x, float y) { return shape((x - half) / half, (half - y) / half); });
}

} // namespace Runtime
