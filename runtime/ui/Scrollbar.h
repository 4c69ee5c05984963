#pragma once

#include "runtime/object/Ref.h"
#include "runtime/ui/ListenerList.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Selectable.h"

namespace Runtime
{

class RectTransform;

// A track with a handle whose position is a value from 0 to 1; the handle's length shows how much
// of the content is in view. Dragging the handle or pressing the track moves it; so do navigation
// steps along its axis.
class Scrollbar : public Selectable
{
public:
    enum class Direction
    {
        BottomToTop,
        TopToBottom,
        LeftToRight,
        RightToLeft,
    };

    ListenerList<float> onValueChanged;

    float Value() const { return value; }
    // Clamped to 0..1; listeners hear it only if it changed.
    void Value(float _value) { Set(_value, true); }
    void SetValueWithoutNotify(float _value) { Set(_value, false); }
    float Size() const { return size; }
    void Size(float _size);
    Scrollbar::Direction GetDirection() const { return direction; }
    void SetDirection(Scrollbar::Direction _direction);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void HandleRect(RectTransform* _handle);

    void OnPointerDown(Vector2 _canvasPoint) override;
    void OnDrag(Vector2 _canvasPoint) override;
    void OnMove(Vector2 _direction) override;
    bool TakesDrag() const override { return true; }

protected:
    void RemapReferences(const ReferenceRemap& _remap) override;

private:
    bool Vertical() const
    {
        return direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    }
    bool Reversed() const
    {
        return direction == Direction::TopToBottom || direction == Direction::RightToLeft;
    }
    void Set(float _value, bool _notify);
    void PlaceHandle();

    Ref<RectTransform> handleRect;
    float value = 0.0f;
    float size = 0.2f;
    Scrollbar::Direction direction = Direction::BottomToTop;
};

} // namespace Runtime
