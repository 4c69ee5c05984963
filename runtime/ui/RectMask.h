#pragma once

#include "runtime/object/Component.h"

namespace Runtime
{

// Clips what its object's children draw, and where they take pointers, to its object's rectangle:
// the viewport of a scroll view.
class RectMask : public Component
{
};

} // namespace Runtime
