#pragma once

#include "runtime/space/Vector2.h"

namespace Runtime
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger on the screen as seen in this frame. Positions are screen pixels, origin bottom left.
struct Touch
{
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Runtime
