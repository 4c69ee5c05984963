/*
 * Sizes a group to its children and then stacks them along its axis. ResizeToContent changes only
 * the group's size delta, so it has to run before the group's rectangle is computed, while
 * ArrangeChildren reads that finished rectangle and writes the anchors, positions and sizes from
 * which the children are laid out next.
 */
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
    // Gaps lie only between children: padding 10, spacing 5 and three children of 20 give 20 + 60
    // + 10 = 90.
    if (count > 1)
        length += spacing * static_cast<float>(count - 1);
    // The size delta is what the rectangle adds to its anchors' span, so take that span off.
    Vector2 size = _self.SizeDelta();
    // For a length of 90 with anchors 0 to 1 in a parent 300 high, the delta is -210.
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
        const bool vertical = axis == Axis::Vertical;
        if (expandChildren)
            (vertical ? size.x : size.y) = (vertical ? bounds.width : bounds.height) - padding * 2;
        // Children hang from the group's top left corner: the offset runs right and down from it.
        const Vector2 offset = vertical ? Vector2{padding, cursor} : Vector2{cursor, padding};
        // With both anchors in one point the span is zero, so the size delta is the child's whole
        // size.
        rect->AnchorMin({0, 1});
        rect->AnchorMax({0, 1});
        // The position is that of the pivot: a child 20 high at offset 10 with pivot 0.5 gets y =
        // -10 - 10 = -20.
        rect->AnchoredPosition({offset.x + size.x * pivot.x, -offset.y - size.y * (1 - pivot.y)});
        cursor += (vertical ? size.y : size.x) + spacing;
        rect->SizeDelta(size);
    }
}

} // namespace Runtime
