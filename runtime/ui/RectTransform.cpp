/*
 * Computes canvas rectangles from the top of the hierarchy down. Layout places one rectangle
 * within its parent's and passes the result to LayoutChildren, which calls Layout on the children
 * in turn, so a parent is finished before its children use it.
 */
#include "runtime/ui/RectTransform.h"

#include "runtime/object/GameObject.h"
#include "runtime/ui/LayoutGroup.h"

namespace Runtime
{
void RectTransform::LayoutChildren(const GameObject& _object, const Rect& _rect)
{
    for (std::size_t i = 0; i < _object.ChildCount(); ++i)
    {
        GameObject& child = _object.Child(i);
        if (RectTransform* rect = child.GetComponent<RectTransform>())
            rect->Layout(_rect);
        else
            LayoutChildren(child, _rect);
    }
}

void RectTransform::Place(Vector2 _anchor, Vector2 _anchoredPosition, Vector2 _size, Vector2 _pivot)
{
    anchorMin = anchorMax = _anchor;
    anchoredPosition = _anchoredPosition;
    sizeDelta = _size;
    pivot = _pivot;
}

void RectTransform::Stretch(float _left, float _bottom, float _right, float _top)
{
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With left 10 and right 30 in a parent 200 wide, the delta is -40 and the position -10: width
    // 160, starting at x = 10.
    sizeDelta = {-(_left + _right), -(_bottom + _top)};
    anchoredPosition = {(_left - _right) / 2, (_bottom - _top) / 2};
}

void RectTransform::Layout(const Rect& _parent)
{
    LayoutGroup* group = GetComponent<LayoutGroup>();
    // Has to come before the size delta is read below, since it may change it.
    if (group != nullptr && group->Enabled())
        group->ResizeToContent(*this, _parent);
    const Vector2 anchorLow{_parent.x + anchorMin.x * _parent.width,
                            _parent.y + anchorMin.y * _parent.height};
    const Vector2 anchorHigh{_parent.x + anchorMax.x * _parent.width,
                             _parent.y + anchorMax.y * _parent.height};
    const Vector2 span = anchorHigh - anchorLow;
    const Vector2 size{span.x + sizeDelta.x, span.y + sizeDelta.y};
    const Vector2 pivotPoint{anchorLow.x + span.x * pivot.x + anchoredPosition.x,
                             anchorLow.y + span.y * pivot.y + anchoredPosition.y};
    canvasRect = {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
    // The transform sits at the pivot, not the corner, and keeps its depth.
    Transform().Position({pivotPoint.x, pivotPoint.y, Transform().Position().z});
    if (group != nullptr && group->Enabled())
        group->ArrangeChildren(*this);
    LayoutChildren(Owner(), canvasRect);
}

} // namespace Runtime
