/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle. Presses,
 * drags, navigation steps and range changes all end in Set, which limits the value, places the
 * graphics and only then tells the listeners.
 */
#include "runtime/ui/Slider.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Runtime
{
namespace
{

constexpr float NavigationSteps = 10.0f; // steps across the range

} // namespace

void Slider::RemapReferences(const ReferenceRemap& _remap)
{
    Selectable::RemapReferences(_remap);
    _remap(fillRect);
    _remap(handleRect);
}

void Slider::Range(float _min, float _max)
{
    // Equal bounds are refused too, since NormalizedValue divides by their difference.
    if (!std::isfinite(_min) || !std::isfinite(_max) || !(_min < _max))
        throw std::invalid_argument("Slider range needs a minimum below a finite maximum");
    minValue = _min;
    maxValue = _max;
    Set(value, true);
}

void Slider::WholeNumbers(bool _whole)
{
    wholeNumbers = _whole;
    Set(value, true);
}

void Slider::FillRect(RectTransform* _fill)
{
    fillRect = _fill;
    Place();
}

void Slider::HandleRect(RectTransform* _handle)
{
    handleRect = _handle;
    Place();
}

void Slider::Set(float _value, bool _notify)
{
    // NaN would pass through std::clamp unchanged, so it becomes the minimum instead.
    float kept = std::isnan(_value) ? minValue : std::clamp(_value, minValue, maxValue);
    if (wholeNumbers)
        kept = std::clamp(std::round(kept), std::ceil(minValue), std::floor(maxValue));
    const bool changed = kept != value;
    value = kept;
    // Needed even when the value is unchanged, because a new range moves its share: 5 stands at
    // 0.5 in 0 to 10 but at 0.25 in 0 to 20.
    Place();
    if (changed && _notify)
        onValueChanged.Invoke(value);
}

void Slider::Place()
{
    const float share = NormalizedValue();
    if (RectTransform* fill = fillRect.Get())
    {
        fill->AnchorMin({0, 0});
        fill->AnchorMax({share, 1});
        fill->SizeDelta({0, 0});
        fill->AnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handleRect.Get())
    {
        // The handle keeps its width and follows the value along the track.
        handle->AnchorMin({share, 0});
        handle->AnchorMax({share, 1});
        // Both x anchors are equal, so the size delta alone is the handle's width.
        handle->SizeDelta({handle->SizeDelta().x, 0});
        handle->AnchoredPosition({0, 0});
    }
}

void Slider::OnPointerDown(Vector2 _canvasPoint)
{
    Selectable::OnPointerDown(_canvasPoint);
    OnDrag(_canvasPoint);
}

void Slider::OnDrag(Vector2 _canvasPoint)
{
    const RectTransform* track = GetComponent<RectTransform>();
    if (!IsInteractable() || track == nullptr || track->CanvasRect().width <= 0.0f)
        return;
    const Rect& bounds = track->CanvasRect();
    // On a track that starts at x 100 and is 200 wide, a point at 150 gives 0.25.
    const float share = std::clamp((_canvasPoint.x - bounds.x) / bounds.width, 0.0f, 1.0f);
    Value(minValue + share * (maxValue - minValue));
}

void Slider::OnMove(Vector2 _direction)
{
    if (!IsInteractable() || _direction.x == 0.0f)
    {
        Selectable::OnMove(_direction);
        return;
    }
    const float tenth = (maxValue - minValue) / NavigationSteps;
    // In a whole-number range of 0 to 4 the tenth is 0.4, which rounds to 0; the minimum of 1
    // keeps the step from doing nothing.
    const float step = wholeNumbers ? std::max(1.0f, std::round(tenth)) : tenth;
    Value(value + (_direction.x > 0 ? step : -step));
}

} // namespace Runtime
