/*
 * Converts between a value from 0 to 1 and a handle's place on its track. Changes of value, size,
 * direction or handle go through PlaceHandle, which expresses the place as anchors, so the handle
 * follows the track's size at the next layout. Pointer and navigation input take the opposite way,
 * ending in Value, which clamps and notifies.
 */
#include "runtime/ui/Scrollbar.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Runtime
{
namespace
{

constexpr float NavigationStep = 0.1f;

} // namespace

void Scrollbar::RemapReferences(const ReferenceRemap& _remap)
{
    Selectable::RemapReferences(_remap);
    _remap(handleRect);
}

void Scrollbar::Size(float _size)
{
    size = std::clamp(_size, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetDirection(Scrollbar::Direction _direction)
{
    direction = _direction;
    PlaceHandle();
}

void Scrollbar::HandleRect(RectTransform* _handle)
{
    handleRect = _handle;
    PlaceHandle();
}

void Scrollbar::Set(float _value, bool _notify)
{
    // NaN would pass through std::clamp and never equal the stored value, so it becomes 0.
    const float clamped = std::isnan(_value) ? 0.0f : std::clamp(_value, 0.0f, 1.0f);
    if (clamped == value)
        return;
    value = clamped;
    PlaceHandle();
    if (_notify)
        onValueChanged.Invoke(value);
}

void Scrollbar::PlaceHandle()
{
    RectTransform* handle = handleRect.Get();
    if (handle == nullptr)
        return;
    // The value covers only the room the handle leaves free: value 0.5 with size 0.2 starts at 0.4
    // and ends at 0.6, and value 1 ends exactly at 1.
    const float start = (Reversed() ? 1.0f - value : value) * (1.0f - size);
    if (Vertical())
    {
        handle->AnchorMin({0, start});
        handle->AnchorMax({1, start + size});
    }
    else
    {
        handle->AnchorMin({start, 0});
        handle->AnchorMax({start + size, 1});
    }
    // With no size delta or offset, the handle fills exactly the span between its anchors.
    handle->SizeDelta({0, 0});
    handle->AnchoredPosition({0, 0});
}

void Scrollbar::OnPointerDown(Vector2 _canvasPoint)
{
    Selectable::OnPointerDown(_canvasPoint);
    OnDrag(_canvasPoint);
}

void Scrollbar::OnDrag(Vector2 _canvasPoint)
{
    const RectTransform* track = GetComponent<RectTransform>();
    if (!IsInteractable() || track == nullptr)
        return;
    const Rect& bounds = track->CanvasRect();
    const float length = Vertical() ? bounds.height : bounds.width;
    const float travel = length * (1.0f - size);
    // A handle as long as the track has nowhere to go, and the division below needs a positive
    // travel.
    if (travel <= 0.0f)
        return;
    // The pointer holds the handle by its middle.
    const float along = Vertical() ? _canvasPoint.y - bounds.y : _canvasPoint.x - bounds.x;
    // On a track of 100 with size 0.2, a pointer at 50 gives (50 - 10) / 80 = 0.5. Beyond the ends
    // the share leaves 0 to 1 and Set clamps it.
    const float share = (along - length * size / 2) / travel;
    Value(Reversed() ? 1.0f - share : share);
}

void Scrollbar::OnMove(Vector2 _direction)
{
    const float step = Vertical() ? _direction.y : _direction.x;
    if (!IsInteractable() || step == 0.0f)
    {
        // A step across the bar's axis moves the selection to another control instead.
        Selectable::OnMove(_direction);
        return;
    }
    Value(value + (Reversed() ? -step : step) * NavigationStep);
}

} // namespace Runtime
