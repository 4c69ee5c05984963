/*
 * Derives a canvas scale factor from the screen size, a reference resolution and a match weight
 * between width and height.
 */
#include "runtime/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Runtime
{

void CanvasScaler::ReferenceResolution(Vector2 _resolution)
{
    // Negated so that NaN, which fails both comparisons, is rejected too.
    if (!(_resolution.x > 0.0f) || !(_resolution.y > 0.0f))
        throw std::invalid_argument("Canvas reference resolution must be positive");
    referenceResolution = _resolution;
}

void CanvasScaler::MatchWidthOrHeight(float _match)
{
    match = std::isnan(_match) ? 0.5f : std::clamp(_match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFor(ScreenSize _screen) const
{
    const float byWidth = static_cast<float>(std::max(1, _screen.width)) / referenceResolution.x;
    const float byHeight = static_cast<float>(std::max(1, _screen.height)) / referenceResolution.y;
    // With the reference 1280x720 and match 0.5, a 2560x720 screen gives 2^0.5, about 1.41.
    return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

} // namespace Runtime
