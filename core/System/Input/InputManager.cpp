/*
 * Polls the world's input state and keeps the latest kind of input in currentInputType. Start
 * lists the connected controllers in the log and sets the first value. After that, Update tests
 * touch, mouse buttons, the first held key and the axes, in that order. Changes go through
 * SetInputType, which also logs them; Update compares with the current type first, so an unchanged
 * type is not logged again every frame.
 */
#include "core/System/Input/InputManager.h"

#include "core/System/Input/InputNames.h"
#include "core/System/Logging/Logging.h"
#include "core/System/Platform/DeviceClassification.h"
#include "core/System/Platform/SystemManager.h"
#include "core/System/Platform/SystemPlatform.h"
#include "runtime/object/World.h"

#include <array>
#include <fmt/ranges.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

GeneralPlatformType CurrentPlatformType()
{
    // The system manager's stored class wins when there is a manager; otherwise the class is
    // worked out directly from the device facts, so a scene without one still gets an answer.
    if (auto* systemManager = SystemManager::Instance())
    {
        return systemManager->GeneralPlatformType();
    }
    return DeviceClassification::PlatformType(SystemPlatform::Device());
}

bool AnyMouseButtonDown(const Runtime::InputState& _input)
{
    for (int button = 0; button < Runtime::mouseButtonCount; ++button)
    {
        if (_input.GetMouseButtonDown(button))
        {
            return true;
        }
    }
    return false;
}

} // namespace

std::string_view ToString(InputType _type)
{
    static constexpr std::array<std::string_view, 4> names = {"Controller", "Touch", "Mouse", "Keyboard"};
    // A negative value turns into a huge index in this unsigned cast, so the one size check below
    // covers both ends of the range.
    const auto index = static_cast<std::size_t>(_type);
    return index < names.size() ? names[index] : "Controller";
}

void InputManager::Start()
{
    const auto& input = World().Input();
    // A console carries on even when no gamepad is counted; other platforms need at least one.
    if (input.GamepadCount() == 0 && CurrentPlatformType() != GeneralPlatformType::Console)
    {
        return;
    }
    if (auto* log = Logging::Instance())
    {
        log->Log("Currently connected controllers: {0}", fmt::join(input.GetJoystickNames(), ", "));
    }
    SetInputType(InputType::Controller);
}

void InputManager::Update()
{
    const auto& input = World().Input();
    if (currentInputType != InputType::Touch && input.TouchCount() > 0)
    {
        SetInputType(InputType::Touch);
        return;
    }
    // Kept in a variable because it also guards the axis check at the end, which is skipped when
    // this is true.
    const bool mouseDown = AnyMouseButtonDown(input);
    if (mouseDown && currentInputType != InputType::Mouse)
    {
        SetInputType(InputType::Mouse);
        return;
    }
    if (const auto key = input.FirstHeldKey())
    {
        if (Runtime::IsKeyboardKey(*key) && currentInputType != InputType::Keyboard)
        {
            SetInputType(InputType::Keyboard);
        }
        else if (Runtime::IsGamepadButton(*key) && currentInputType != InputType::Controller)
        {
            SetInputType(InputType::Controller);
        }
    }
    if (!mouseDown && currentInputType != InputType::Controller)
    {
        const float sum = input.GetAxis(InputNames::Horizontal) + input.GetAxis(InputNames::Vertical) +
                          input.GetAxis(InputNames::Jump) + input.GetAxis(InputNames::Fire1);
        if (sum < 0)
        {
            SetInputType(InputType::Controller);
        }
    }
}

void InputManager::SetInputType(InputType _type)
{
    currentInputType = _type;
    if (auto* log = Logging::Instance())
    {
        log->Log("Input Type Updated: Current Input Type is: {0}", ToString(_type));
    }
}

} // namespace Quorvel::Core::CoreSystem
