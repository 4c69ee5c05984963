#pragma once

#include "runtime/object/Component.h"
#include "runtime/space/ScreenSize.h"
#include "runtime/space/Vector2.h"

namespace Runtime
{

// Scales its object's canvas with the screen: a user interface laid out for the reference
// resolution keeps its proportions at any window size. The scale follows the width (match 0), the
// height (match 1) or, between, a geometric blend of the two, so a wider or narrower window than the
// reference neither overflows nor shrinks the controls away.
class CanvasScaler : public Component
{
public:
    Vector2 ReferenceResolution() const { return referenceResolution; }
    // Throws std::invalid_argument unless both sides are positive.
    void ReferenceResolution(Vector2 _resolution);
    float MatchWidthOrHeight() const { return match; }
    // Clamped to 0..1.
    void MatchWidthOrHeight(float _match);

    // The canvas's scale factor on a screen of this size.
    float ScaleFor(ScreenSize _screen) const;

private:
    Vector2 referenceResolution{1280.0f, 720.0f};
    float match = 0.5f;
};

} // namespace Runtime
