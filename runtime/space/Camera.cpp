#include "runtime/space/Camera.h"

#include "runtime/object/World.h"

namespace Runtime
{

float Camera::Aspect() const
{
    return World().Screen().Aspect();
}

Vector2 Camera::ViewSize() const
{
    return {2.0f * orthographicSize * Aspect(), 2.0f * orthographicSize};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    const ScreenSize& screen = World().Screen();
    Vector2 view = ViewSize();
    Vector3 centre = Transform().Position();
    return {centre.x + (screenPoint.x / static_cast<float>(screen.width) - 0.5f) * view.x,
            centre.y + (screenPoint.y / static_cast<float>(screen.height) - 0.5f) * view.y,
            centre.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    const ScreenSize& screen = World().Screen();
    Vector2 view = ViewSize();
    Vector3 centre = Transform().Position();
    return {((worldPoint.x - centre.x) / view.x + 0.5f) * static_cast<float>(screen.width),
            ((worldPoint.y - centre.y) / view.y + 0.5f) * static_cast<float>(screen.height),
            worldPoint.z - centre.z};
}

Camera* Camera::Main(const Runtime::World& world)
{
    return world.FindObjectOfType<Camera>([](const Camera& camera)
                                          { return camera.isMain && camera.Enabled(); });
}

} // namespace Runtime
