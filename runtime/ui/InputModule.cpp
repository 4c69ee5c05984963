/*
 * Turns the frame's input into pointer, navigation and submit calls on the event system. Process
 * works out the held direction first, and a frame without activity ends there. Otherwise it brings
 * the canvases up to date and sends pointer events, then navigation, then submit. The last mouse
 * position and direction carry over between frames, and comparing with them is what tells a
 * movement or a fresh step from a held one.
 */
#include "runtime/ui/InputModule.h"

#include "runtime/input/InputState.h"
#include "runtime/object/World.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Selectable.h"

#include <cmath>

namespace Runtime
{
namespace
{

constexpr float AxisThreshold = 0.5f;

Vector2 Flat(Vector3 _point)
{
    return {_point.x, _point.y};
}

} // namespace

Vector2 InputModule::HeldDirection(const InputState& _input) const
{
    const float horizontal = _input.HasAxis(horizontalAxis) ? _input.GetAxisRaw(horizontalAxis) : 0.0f;
    const float vertical = _input.HasAxis(verticalAxis) ? _input.GetAxisRaw(verticalAxis) : 0.0f;
    if (std::fabs(horizontal) < AxisThreshold && std::fabs(vertical) < AxisThreshold)
        return {};
    if (std::fabs(horizontal) > std::fabs(vertical))
        return {horizontal > 0 ? 1.0f : -1.0f, 0.0f};
    return {0.0f, vertical > 0 ? 1.0f : -1.0f};
}

bool InputModule::ShouldActivate(const InputState& _input, Vector2 _direction) const
{
    if (forceModuleActive || !(_direction == Vector2{}) || _input.TouchCount() > 0)
        return true;
    if (_input.HasAxis(submitButton) && _input.GetButtonDown(submitButton))
        return true;
    // lastMouse starts at (-1, -1), so a mouse first seen anywhere else counts as moved.
    return !(Flat(_input.MousePosition()) == lastMouse) || _input.GetMouseButtonDown(0) ||
           _input.GetMouseButtonUp(0) || _input.MouseScrollDelta().y != 0.0f;
}

void InputModule::Process(EventSystem& _events)
{
    const InputState& input = World().Input();
    const Vector2 direction = HeldDirection(input);
    if (!ShouldActivate(input, direction))
    {
        lastDirection = direction; // a released key makes the next press a fresh step
        return;
    }
    // Pointers hit what is on the screen now, not as it was last drawn.
    Canvas::ForceUpdateCanvases();
    ProcessPointer(_events, input);
    // Letters and arrows are a text field's own while it is selected.
    const GameObject* selected = _events.CurrentSelected();
    // The selection is read after the pointer events, so a change they make already counts in this
    // frame.
    const Selectable* control = selected != nullptr ? selected->GetComponent<Selectable>() : nullptr;
    if ((control != nullptr && control->TakesText()) || !_events.SendNavigationEvents())
        lastDirection = direction;
    else
        ProcessNavigation(_events, direction);
    // Kept outside the branch above, so the submit button also works while a text field is
    // selected.
    if (_events.SendNavigationEvents() && input.HasAxis(submitButton) && input.GetButtonDown(submitButton))
        _events.Submit();
}

void InputModule::ProcessPointer(EventSystem& _events, const InputState& _input)
{
    // A touch screen's first finger acts as the mouse.
    if (_input.TouchCount() > 0)
    {
        const Touch& touch = _input.GetTouch(0);
        switch (touch.phase)
        {
        case TouchPhase::Began:
            _events.PointerDown(touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            _events.PointerMove(touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            _events.PointerUp(touch.position);
            break;
        }
        return;
    }
    const Vector2 mouse = Flat(_input.MousePosition());
    // The move goes out before the press and the press before the release, so a click within one
    // frame arrives in order.
    if (!(mouse == lastMouse))
        _events.PointerMove(mouse);
    lastMouse = mouse;
    if (_input.GetMouseButtonDown(0))
        _events.PointerDown(mouse);
    if (_input.GetMouseButtonUp(0))
        _events.PointerUp(mouse);
    if (_input.MouseScrollDelta().y != 0.0f)
        _events.PointerScroll(mouse, _input.MouseScrollDelta().y);
}

// With the default delay and rate, a direction held from time 0 steps at 0, 0.5, 0.6 and 0.7 if
// frames fall on those times. Each repeat is timed from the current frame, so a slow frame causes
// no burst of steps. A rate of 0 or less leaves only the first step.
void InputModule::ProcessNavigation(EventSystem& _events, Vector2 _direction)
{
    const double now = World().Time().UnscaledTime();
    const bool fresh = !(_direction == lastDirection);
    lastDirection = _direction;
    if (_direction == Vector2{})
        return;
    // Unscaled time, so menus still navigate while the game is paused at a time scale of 0.
    if (fresh)
        nextRepeat = now + repeatDelay;
    else if (now + 1e-9 >= nextRepeat && inputActionsPerSecond > 0.0f)
        nextRepeat = now + 1.0 / inputActionsPerSecond;
    else
        return;
    _events.Navigate(_direction);
}

} // namespace Runtime
