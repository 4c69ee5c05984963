/*
 * Turns this frame's input into a screen point, touch before mouse, and only then looks up the
 * main camera to project it into world space.
 */
#include "game/Engine/Input/PressedWorldPoint.h"

#include "runtime/object/World.h"
#include "runtime/space/Camera.h"

namespace Quorvel::Game::Tessik::Engine
{

std::optional<Runtime::Vector3> PressedWorldPoint(const Runtime::World& _world)
{
    const Runtime::InputState& input = _world.Input();
    Runtime::Vector3 screenPoint;
    // A first touch that is held or lifting does not end the search: it falls through to the mouse
    // test.
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == Runtime::TouchPhase::Began)
    {
        const Runtime::Vector2 touch = input.GetTouch(0).position;
        screenPoint = {touch.x, touch.y, 0.0f};
    }
    else if (input.GetMouseButtonDown(0))
    {
        screenPoint = input.MousePosition();
    }
    else
    {
        return std::nullopt;
    }
    const Runtime::Camera* camera = Runtime::Camera::Main(_world);
    if (camera == nullptr)
    {
        return std::nullopt;
    }
    return camera->ScreenToWorldPoint(screenPoint);
}

} // namespace Quorvel::Game::Tessik::Engine
