#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector2.h"
#include "runtime/ui/ListenerList.h"
#include "runtime/ui/RectTransform.h"

namespace Runtime
{

class RectTransform;
class Scrollbar;

// A view on content larger than itself. The content moves inside the viewport, never further than
// its edges; the vertical normalised position is 1 with the content's top in view and 0 with its
// bottom. The wheel and drags over the viewport scroll it, and a vertical scrollbar follows it.
class ScrollRect : public Component
{
public:
    ScrollRect() { ReceiveUpdates(true); }
    ScrollRect(const ScrollRect&) = default;

    ListenerList<Vector2> onValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void Content(RectTransform* _content) { content = _content; }
    // The object's own rectangle when no viewport is set.
    RectTransform* Viewport() const;
    void Viewport(RectTransform* _viewport) { viewport = _viewport; }
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar.Get(); }
    void VerticalScrollbar(Scrollbar* _scrollbar);
    bool Vertical() const { return vertical; }
    void Vertical(bool _vertical) { vertical = _vertical; }
    bool Horizontal() const { return horizontal; }
    void Horizontal(bool _horizontal) { horizontal = _horizontal; }
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return scrollSensitivity; }
    void ScrollSensitivity(float _units) { scrollSensitivity = _units; }

    // Reads the content as last laid out; moving lays the canvas out first, and again after.
    float VerticalNormalizedPosition() const;
    void VerticalNormalizedPosition(float _position);
    // Moves the content so the item's top edge meets the viewport's top, as far as the content allows.
    void ScrollTo(const RectTransform& _item);

    // Called by the input module: content movement in canvas units (y up), and wheel steps.
    void Scroll(Vector2 _delta);
    void OnScrollWheel(float _steps) { Scroll({0, -_steps * scrollSensitivity}); }

protected:
    void OnEnable() override { FollowScrollbar(); }
    void OnDisable() override { StopFollowingScrollbar(); }
    // Keeps the scrollbar's size and value in step as the content changes.
    void Update() override { SyncScrollbar(); }
    void RemapReferences(const ReferenceRemap& _remap) override;

private:
    // How far the content may move down from its top-aligned place; 0 when it fits.
    float HiddenHeight() const;
    // How far the content's top stands above the viewport's top; both must be set.
    float ContentTopAbove() const;
    void Relayout() const;
    // Scroll with the layout already current and both the content and the viewport set.
    void ScrollLaidOut(Vector2 _delta);
    void SyncScrollbar();
    void FollowScrollbar();
    void StopFollowingScrollbar();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Ref<Scrollbar> verticalScrollbar;
    ListenerList<float>::Id scrollbarListener = 0;
    float scrollSensitivity = 30.0f;
    bool vertical = true;
    bool horizontal = false;
};

} // namespace Runtime
