#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Camera.h"
#include "runtime/space/Vector2.h"

namespace Quorvel::Core::Engine
{

// Keeps the size of the area the main camera shows, refreshed when the camera's size or aspect change.
class CameraManager : public ManagerBaseSingleton<CameraManager>
{
public:
    Runtime::Camera* MainCamera() const { return mainCamera.Get(); }
    // Width and height of the visible area in world units.
    Runtime::Vector2 CameraSize() const { return cameraSize; }

    void ManagerUpdate() override;

protected:
    void OnSingletonAwake() override;

private:
    void Refresh();

    Runtime::Ref<Runtime::Camera> mainCamera;
    float orthographicSize = 0;
    float aspect = 0;
    Runtime::Vector2 cameraSize;
};

} // namespace Quorvel::Core::Engine
