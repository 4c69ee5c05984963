#pragma once

#include "runtime/object/Ref.h"
#include "runtime/ui/ListenerList.h"
#include "runtime/ui/Selectable.h"

namespace Runtime
{

class RectTransform;

// A value between a minimum and a maximum, set by pressing or dragging along a horizontal track
// (its object's rectangle) or by left and right navigation steps of a tenth of the range (rounded,
// and at least one, for whole numbers). The fill covers the track up to the value; the handle stands at it.
class Slider : public Selectable
{
public:
    ListenerList<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Throws std::invalid_argument unless _min < _max, both finite; the value is clamped into it.
    void Range(float _min, float _max);
    bool WholeNumbers() const { return wholeNumbers; }
    void WholeNumbers(bool _whole);
    float Value() const { return value; }
    // Clamped (and rounded for whole numbers); listeners hear it only if it changed.
    void Value(float _value) { Set(_value, true); }
    void SetValueWithoutNotify(float _value) { Set(_value, false); }
    // Where the value stands in the range, 0 to 1.
    float NormalizedValue() const { return (value - minValue) / (maxValue - minValue); }

    RectTransform* FillRect() const { return fillRect.Get(); }
    void FillRect(RectTransform* _fill);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void HandleRect(RectTransform* _handle);

    void OnPointerDown(Vector2 _canvasPoint) override;
    void OnDrag(Vector2 _canvasPoint) override;
    void OnMove(Vector2 _direction) override;
    bool TakesDrag() const override { return true; }

protected:
    void RemapReferences(const ReferenceRemap& _remap) override;

private:
    void Set(float _value, bool _notify);
    void Place();

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
};

} // namespace Runtime
