/*
 * Scrolls by rewriting the content's anchored position and letting the canvas lay it out again.
 * Each public mover checks that content and viewport exist, refreshes the layout, turns its
 * request into a movement and hands it to ScrollLaidOut, which clamps it, lays out again, updates
 * the scrollbar and tells the listeners. Scrollbar and view drive each other: the bar's listener
 * sets the normalised position, while SyncScrollbar writes back without notifying, so the two do
 * not loop.
 */
#include "runtime/ui/ScrollRect.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Runtime
{

RectTransform* ScrollRect::Viewport() const
{
    if (RectTransform* set = viewport.Get())
        return set;
    return GetComponent<RectTransform>();
}

void ScrollRect::VerticalScrollbar(Scrollbar* _scrollbar)
{
    // The listener id belongs to the old scrollbar's list, so unsubscribe before the reference
    // changes.
    StopFollowingScrollbar();
    verticalScrollbar = _scrollbar;
    if (IsActiveAndEnabled())
        FollowScrollbar();
}

void ScrollRect::FollowScrollbar()
{
    // An id of 0 means not subscribed; the check keeps a second call from adding a second
    // listener.
    if (Scrollbar* scrollbar = verticalScrollbar.Get(); scrollbar != nullptr && scrollbarListener == 0)
        scrollbarListener = scrollbar->onValueChanged.AddListener([this](float _value)
                                                                  { VerticalNormalizedPosition(_value); });
}

void ScrollRect::StopFollowingScrollbar()
{
    if (Scrollbar* scrollbar = verticalScrollbar.Get())
        scrollbar->onValueChanged.RemoveListener(scrollbarListener);
    scrollbarListener = 0;
}

void ScrollRect::RemapReferences(const ReferenceRemap& _remap)
{
    _remap(content);
    _remap(viewport);
    _remap(verticalScrollbar);
    // The defaulted copy constructor also copies the source's listener id; left nonzero, it would
    // stop FollowScrollbar from subscribing this object.
    scrollbarListener = 0;
}

void ScrollRect::Relayout() const
{
    if (Canvas* canvas = Owner().GetComponentInParent<Canvas>())
        canvas->UpdateLayout();
}

float ScrollRect::HiddenHeight() const
{
    const RectTransform* view = Viewport();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr)
        return 0.0f;
    return std::max(0.0f, moved->CanvasRect().height - view->CanvasRect().height);
}

float ScrollRect::ContentTopAbove() const
{
    const Rect view = Viewport()->CanvasRect();
    const Rect moved = content->CanvasRect();
    // With y up, a top edge is y + height. A viewport top at 200 and a content top at 300 give 100
    // units hidden above.
    return (moved.y + moved.height) - (view.y + view.height);
}

float ScrollRect::VerticalNormalizedPosition() const
{
    const float hidden = HiddenHeight();
    // Content that fits counts as being at the top, which also avoids dividing by zero.
    if (hidden <= 0.0f)
        return 1.0f;
    // The content's top above the viewport's top, as a share of what can be hidden.
    return std::clamp(1.0f - ContentTopAbove() / hidden, 0.0f, 1.0f);
}

void ScrollRect::VerticalNormalizedPosition(float _position)
{
    if (content.Get() == nullptr || Viewport() == nullptr)
        return;
    Relayout();
    // std::clamp would let NaN through, so NaN is turned into the top position first.
    const float wanted = std::isnan(_position) ? 1.0f : std::clamp(_position, 0.0f, 1.0f);
    // With 300 hidden, a wanted 0.25 puts the top 225 above the viewport; if it stands at 100 now,
    // the content moves up 125.
    ScrollLaidOut({0, (1.0f - wanted) * HiddenHeight() - ContentTopAbove()});
}

void ScrollRect::ScrollTo(const RectTransform& _item)
{
    if (content.Get() == nullptr || Viewport() == nullptr)
        return;
    Relayout();
    const Rect view = Viewport()->CanvasRect();
    const Rect item = _item.CanvasRect();
    ScrollLaidOut({0, (view.y + view.height) - (item.y + item.height)});
}

void ScrollRect::Scroll(Vector2 _delta)
{
    if (content.Get() == nullptr || Viewport() == nullptr)
        return;
    Relayout();
    ScrollLaidOut(_delta);
}

void ScrollRect::ScrollLaidOut(Vector2 _delta)
{
    RectTransform* moved = content.Get();
    const RectTransform* view = Viewport();
    Vector2 position = moved->AnchoredPosition();
    if (vertical)
    {
        // The content's top stays between the viewport's top and the height it hides above it.
        const float above = ContentTopAbove();
        // With 100 above and 300 hidden, a delta of 250 stops at 300 and moves only 200. Adding
        // the difference to the position works for any anchors and pivot.
        const float next = std::clamp(above + _delta.y, 0.0f, HiddenHeight());
        position.y += next - above;
    }
    if (horizontal)
    {
        // Moving the content right reduces what is hidden on the left, hence the minus signs: with
        // 40 hidden, a delta of 60 moves it only 40.
        const float left = view->CanvasRect().x - moved->CanvasRect().x;
        const float hiddenWidth = std::max(0.0f, moved->CanvasRect().width - view->CanvasRect().width);
        const float next = std::clamp(left - _delta.x, 0.0f, hiddenWidth);
        position.x -= next - left;
    }
    if (position == moved->AnchoredPosition())
        return;
    moved->AnchoredPosition(position);
    // The scrollbar and the reported position both read the canvas rectangles, so the new layout
    // must come first.
    Relayout();
    SyncScrollbar();
    onValueChanged.Invoke({0.0f, VerticalNormalizedPosition()});
}

void ScrollRect::SyncScrollbar()
{
    Scrollbar* scrollbar = verticalScrollbar.Get();
    if (scrollbar == nullptr)
        return;
    const RectTransform* moved = content.Get();
    const float contentHeight = moved != nullptr ? moved->CanvasRect().height : 0.0f;
    // A viewport of 200 over content of 500 gives a handle of 0.4; content without height gives a
    // full one.
    scrollbar->Size(contentHeight > 0.0f ? std::min(1.0f, Viewport()->CanvasRect().height / contentHeight)
                                         : 1.0f);
    scrollbar->SetValueWithoutNotify(VerticalNormalizedPosition());
}

} // namespace Runtime
