#pragma once

#include "runtime/object/Component.h"
#include "runtime/space/Vector2.h"

#include <string>

namespace Runtime
{

class EventSystem;
class InputState;

// Reads the frame's input for the event system on its object: the first touch or the mouse as the
// pointer, the wheel, the navigation axes (a step at once, then repeats while held) and the submit
// button. It acts in a frame where the player used any of these; forced active it acts in every
// frame, so hover and navigation repeat timers also follow frames without input.
class InputModule : public Component
{
public:
    const std::string& HorizontalAxis() const { return horizontalAxis; }
    void HorizontalAxis(std::string _name) { horizontalAxis = std::move(_name); }
    const std::string& VerticalAxis() const { return verticalAxis; }
    void VerticalAxis(std::string _name) { verticalAxis = std::move(_name); }
    const std::string& SubmitButton() const { return submitButton; }
    void SubmitButton(std::string _name) { submitButton = std::move(_name); }
    // Navigation repeats per second while an axis is held, after the first repeat delay.
    float InputActionsPerSecond() const { return inputActionsPerSecond; }
    void InputActionsPerSecond(float _rate) { inputActionsPerSecond = _rate; }
    float RepeatDelay() const { return repeatDelay; }
    void RepeatDelay(float _seconds) { repeatDelay = _seconds; }
    bool ForceModuleActive() const { return forceModuleActive; }
    void ForceModuleActive(bool _force) { forceModuleActive = _force; }

    // Called by the event system once per frame.
    void Process(EventSystem& _events);

private:
    // The navigation direction held this frame: one axis, -1, 0 or 1.
    Vector2 HeldDirection(const InputState& _input) const;
    bool ShouldActivate(const InputState& _input, Vector2 _direction) const;
    void ProcessPointer(EventSystem& _events, const InputState& _input);
    void ProcessNavigation(EventSystem& _events, Vector2 _direction);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    Vector2 lastMouse{-1.0f, -1.0f};
    Vector2 lastDirection;
    double nextRepeat = 0.0;
};

} // namespace Runtime
