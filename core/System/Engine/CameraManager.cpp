/*
 * Looks up the main camera once on waking, then recomputes the visible area on an update only if
 * the camera's size or aspect differs from the cached pair.
 */
#include "core/System/Engine/CameraManager.h"

#include "runtime/object/World.h"

namespace Quorvel::Core::Engine
{

void CameraManager::OnSingletonAwake()
{
    mainCamera = Runtime::Camera::Main(World());
    Refresh();
}

void CameraManager::ManagerUpdate()
{
    ManagerBaseSingleton::ManagerUpdate();
    Refresh();
}

void CameraManager::Refresh()
{
    auto* camera = mainCamera.Get();
    if (camera == nullptr ||
        (camera->OrthographicSizeInUse() == orthographicSize && camera->Aspect() == aspect))
    {
        return;
    }
    orthographicSize = camera->OrthographicSizeInUse();
    aspect = camera->Aspect();
    // The orthographic size is half the height: size 5 at aspect 1.5 gives 15 x 10.
    cameraSize = {aspect * 2 * orthographicSize, 2 * orthographicSize};
}

} // namespace Quorvel::Core::Engine
