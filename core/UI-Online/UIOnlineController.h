#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "runtime/events/EventCallback.h"
#include "runtime/scene/SceneEventArgs.h"

namespace Quorvel::Core::UIOnline
{

// The online screens' controller. With updateCameraOnSceneChange (for screens that outlive a scene)
// each scene change enables every canvas below it, gives it the main camera and the "Menu" layer.
class UIOnlineController : public Engine::ControllerBase
{
public:
    UIOnlineController();

    bool updateCameraOnSceneChange = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleActiveSceneChanged(Runtime::EventSender _sender, Runtime::ActiveSceneChangedEventArgs& _args);

    Runtime::EventCallback<Runtime::ActiveSceneChangedEventArgs> activeSceneChangedHandler;
    bool subscribed = false;
};

} // namespace Quorvel::Core::UIOnline
