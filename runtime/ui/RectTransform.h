#pragma once

#include "runtime/object/Component.h"
#include "runtime/space/Vector2.h"
#include "runtime/ui/Rect.h"

namespace Runtime
{

class GameObject;

// The rectangle of a user-interface object inside its parent's, in canvas units (y up).
// Anchors are fractions of the parent's rectangle; the anchored position moves the pivot from the
// anchors' reference point; the size delta is what the rectangle adds to the anchors' span.
// A layout pass (Canvas::UpdateLayout) computes the rectangle and puts the object's transform at
// the pivot, so transform conversions work in canvas units.
class RectTransform : public Component
{
public:
    Vector2 AnchorMin() const { return anchorMin; }
    void AnchorMin(Vector2 _anchor) { anchorMin = _anchor; }
    Vector2 AnchorMax() const { return anchorMax; }
    void AnchorMax(Vector2 _anchor) { anchorMax = _anchor; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void AnchoredPosition(Vector2 _position) { anchoredPosition = _position; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SizeDelta(Vector2 _size) { sizeDelta = _size; }
    Vector2 Pivot() const { return pivot; }
    void Pivot(Vector2 _pivot) { pivot = _pivot; }

    // Shorthand for a fixed-size rectangle placed by one anchor point.
    void Place(Vector2 _anchor, Vector2 _anchoredPosition, Vector2 _size, Vector2 _pivot = {0.5f, 0.5f});
    // Shorthand for a rectangle that follows its parent's, inset by the given margins.
    void Stretch(float _left = 0, float _bottom = 0, float _right = 0, float _top = 0);

    // The rectangle of the last layout pass, in canvas units.
    const Rect& CanvasRect() const { return canvasRect; }

    // Computes this rectangle inside _parent, then lays out the children.
    void Layout(const Rect& _parent);
    // Lays out the rectangles among an object's children inside _rect; children without a rectangle
    // of their own are see-through: their children are laid out in the same one.
    static void LayoutChildren(const GameObject& _object, const Rect& _rect);

private:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};
    Rect canvasRect;
};

} // namespace Runtime
