#pragma once

#include "runtime/object/Component.h"
#include "runtime/ui/Rect.h"

namespace Runtime
{

class RectTransform;

// Stacks the active children of its object from the top (vertical) or from the left (horizontal),
// each keeping its own size; the children's anchors and positions are driven by it. With
// `fitContent` its own rectangle grows along the axis to hold them, as a scroll view's content does.
class LayoutGroup : public Component
{
public:
    enum class Axis
    {
        Vertical,
        Horizontal,
    };

    Axis Direction() const { return axis; }
    void Direction(Axis _axis) { axis = _axis; }
    float Spacing() const { return spacing; }
    void Spacing(float _spacing) { spacing = _spacing; }
    float Padding() const { return padding; }
    void Padding(float _padding) { padding = _padding; }
    bool FitContent() const { return fitContent; }
    void FitContent(bool _fit) { fitContent = _fit; }
    // Stretch each child across the other axis.
    bool ExpandChildren() const { return expandChildren; }
    void ExpandChildren(bool _expand) { expandChildren = _expand; }

    // Called by the layout pass: before its own rectangle is computed, and after, for the children.
    void ResizeToContent(RectTransform& _self, const Rect& _parent) const;
    void ArrangeChildren(RectTransform& _self) const;

private:
    Axis axis = Axis::Vertical;
    float spacing = 0.0f;
    float padding = 0.0f;
    bool fitContent = false;
    bool expandChildren = true;
};

} // namespace Runtime
