#include "runtime/ui/LayoutGroup.h"

#include "runtime/object/GameObject.h"
#include "runtime/ui/RectTransform.h"

namespace Runtime
{

void LayoutGroup::ResizeToContent(RectTransform& _self, const Rect& _parent) const
{
    if (!fitContent)
        return;
    float length = padding * 2;
    int count = 0;
    for (std::size_t i = 0; i < _self.Owner().ChildCount(); ++i)
    {
        const GameObject& child = _self.Owner().Child(i);
        const RectTransform* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr || !child.ActiveSelf())
            continue;
        length += axis == Axis::Vertical ? rect->SizeDelta().y : rect->SizeDelta().x;
        ++count;
    }
    if (count > 1)
        length += spacing * static_cast<float>(count - 1);
    // The size delta is what the rectangle adds to its anchors' span, so take that span off.
    Vector2 size = _self.SizeDelta();
    if (axis == Axis::Vertical)
        size.y = length - (_self.AnchorMax().y - _self.AnchorMin().y) * _parent.height;
    else
        size.x = length - (_self.AnchorMax().x - _self.AnchorMin().x) * _parent.width;
    _self.SizeDelta(size);
}

void LayoutGroup::ArrangeChildren(RectTransform& _self) const
{
    const Rect& bounds = _self.CanvasRect();
    float cursor = padding;
    for (std::size_t i = 0; i < _self.Owner().ChildCount(); ++i)
    {
        const GameObject& child = _self.Owner().Child(i);
        RectTransform* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr || !child.ActiveSelf())
            continue;
        Vector2 size = rect->SizeDelta();
        const Vector2 pivot = rect->Pivot();
        if (axis == Axis::Vertical)
        {
            if (expandChildren)
                size.x = bounds.width - padding * 2;
            rect->AnchorMin({0, 1});
            rect->AnchorMax({0, 1});
            rect->AnchoredPosition({padding + size.x * pivot.x, -cursor - size.y * (1 - pivot.y)});
            cursor += size.y + spacing;
        }
        else
        {
            if (expandChildren)
                size.y = bounds.height - padding * 2;
            rect->AnchorMin({0, 1});
            rect->AnchorMax({0, 1});
            rect->AnchoredPosition({cursor + size.x * pivot.x, -padding - size.y * (1 - pivot.y)});
            cursor += size.x + spacing;
        }
        rect->SizeDelta(size);
    }
}

} // namespace Runtime
