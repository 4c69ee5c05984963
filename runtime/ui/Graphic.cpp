/*
 * Finds the rectangle anew on each call; callers must expect null.
 */
#include "runtime/ui/Graphic.h"

#include "runtime/object/GameObject.h"
#include "runtime/ui/RectTransform.h"

namespace Runtime
{

RectTransform* Graphic::Rect() const
{
    return GetComponent<RectTransform>();
}

} // namespace Runtime
