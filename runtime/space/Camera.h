#pragma once

#include "runtime/object/Component.h"
#include "runtime/space/Color.h"
#include "runtime/space/Vector2.h"
#include "runtime/space/Vector3.h"

#include <vector>

namespace Runtime
{

class World;

// An orthographic camera looking down -z at the flat world, centred on its object's position. It sees
// 2 * OrthographicSizeInUse() world units vertically and Aspect() times that horizontally, over the
// world's screen (pixels, origin bottom left).
class Camera : public Component
{
public:
    float orthographicSize = 5.0f;
    // An area (width, height in world units) that stays in view whatever the screen's shape: a narrow
    // screen widens the view instead of cutting the sides. Zero leaves orthographicSize alone.
    Vector2 fitArea;
    bool isMain = true;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};

    float Aspect() const;
    // Half the visible height: orthographicSize, or more where fitArea needs it.
    float OrthographicSizeInUse() const;
    // Width and height of the visible area in world units.
    Vector2 ViewSize() const;
    // z of a screen point is the distance in front of the camera, as world z = camera z + screen z.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;

    // The first active, enabled camera marked isMain (in hierarchy order); nullptr when there is none.
    static Camera* Main(const Runtime::World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Every enabled camera of every world, so Main scans these instead of the whole world each frame.
    inline static std::vector<Camera*> enabled;
};

} // namespace Runtime
