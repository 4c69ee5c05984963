/*
 * Sizes the orthographic view from the viewport's shape and converts between screen pixels and
 * world units with it. Both conversions use the same view size and centre, so one undoes the
 * other, and none of it is cached, so a resized screen counts from the next call. Enabling and
 * disabling keep a static list of cameras across worlds, which the search for the main camera
 * filters by world.
 */
#include "runtime/space/Camera.h"

#include "runtime/object/World.h"

#include <algorithm>

namespace Runtime
{

float Camera::Aspect() const
{
    return World().ViewportSize().Aspect();
}

float Camera::OrthographicSizeInUse() const
{
    // With size 5, a fitArea of 16 by 9 and a square screen the candidates are 5, 4.5 and 8; 8
    // wins and the full width of 16 shows.
    return std::max({orthographicSize, fitArea.y / 2.0f, fitArea.x / (2.0f * Aspect())});
}

Vector2 Camera::ViewSize() const
{
    const float size = OrthographicSizeInUse();
    return {2.0f * size * Aspect(), 2.0f * size};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    const ScreenSize& screen = World().ViewportSize();
    Vector2 view = ViewSize();
    Vector3 centre = Transform().Position();
    return {centre.x + (screenPoint.x / static_cast<float>(screen.width) - 0.5f) * view.x,
            centre.y + (screenPoint.y / static_cast<float>(screen.height) - 0.5f) * view.y,
            centre.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    const ScreenSize& screen = World().ViewportSize();
    Vector2 view = ViewSize();
    Vector3 centre = Transform().Position();
    return {((worldPoint.x - centre.x) / view.x + 0.5f) * static_cast<float>(screen.width),
            ((worldPoint.y - centre.y) / view.y + 0.5f) * static_cast<float>(screen.height),
            worldPoint.z - centre.z};
}

Camera* Camera::Main(const Runtime::World& world)
{
    // A camera leaves the list at OnDisable, which runs after a dying one reads as destroyed.
    auto isMain = [](const Camera& camera) { return camera.isMain && camera.IsActiveAndEnabled(); };
    Camera* found = nullptr;
    for (Camera* camera : enabled)
        if (&camera->World() == &world && isMain(*camera))
        {
            // The list is in enabling order; with several main cameras the hierarchy's first wins.
            if (found != nullptr)
                return world.FindObjectOfType<Camera>(isMain);
            found = camera;
        }
    return found;
}

void Camera::OnEnable()
{
    enabled.push_back(this);
}

void Camera::OnDisable()
{
    std::erase(enabled, this);
}

} // namespace Runtime
