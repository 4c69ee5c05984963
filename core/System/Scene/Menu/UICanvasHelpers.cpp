/*
 * Scrolls by shifting the content by the distance between its own position and the target's, both
 * measured in the scroll view's space.
 */
#include "core/System/Scene/Menu/UICanvasHelpers.h"

#include "runtime/object/Transform.h"
#include "runtime/ui/Canvas.h"

namespace Quorvel::Core::UI
{

void UICanvasHelpers::ScrollView_ScrollToItem(Runtime::ScrollRect& _scrollRect,
                                              Runtime::RectTransform& _content,
                                              Runtime::RectTransform& _target)
{
    // Brings pending layout up to date first, so the positions read below are current.
    Runtime::Canvas::ForceUpdateCanvases();
    const auto& space = _scrollRect.Transform();
    const auto c = space.InverseTransformPoint(_content.Transform().Position());
    const auto t = space.InverseTransformPoint(_target.Transform().Position());
    const auto current =
        _scrollRect.Content() ? _scrollRect.Content()->AnchoredPosition() : Runtime::Vector2{};
    // With content at y 0, target at y -200 and a current offset of 0, the new y is 0 + 200 + 0 =
    // 200.
    _content.AnchoredPosition({c.x - t.x + current.x, c.y - t.y + current.y});
}

} // namespace Quorvel::Core::UI
