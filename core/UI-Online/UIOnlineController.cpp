/*
 * When the active scene changes, gives the canvases below this object the main camera again. Awake
 * subscribes and OnDestroy unsubscribes whatever updateCameraOnSceneChange says, since the flag is
 * read at each event and may be switched at run time.
 */
#include "core/UI-Online/UIOnlineController.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"
#include "runtime/ui/Canvas.h"

namespace Quorvel::Core::UIOnline
{
namespace
{

// Appends this object's own canvases, then goes down into each child in turn, so a parent's
// canvases come before those of its descendants. _found is not cleared first.
void CollectCanvases(const Runtime::GameObject& _object, std::vector<Runtime::Canvas*>& _found)
{
    for (auto* canvas : _object.GetComponents<Runtime::Canvas>())
        _found.push_back(canvas);
    for (std::size_t index = 0; index < _object.ChildCount(); ++index)
        CollectCanvases(_object.Child(index), _found);
}

} // namespace

UIOnlineController::UIOnlineController()
    : activeSceneChangedHandler(
          [this](Runtime::EventSender _sender, Runtime::ActiveSceneChangedEventArgs& _args)
          { HandleActiveSceneChanged(_sender, _args); })
{
}

void UIOnlineController::Awake()
{
    ControllerBase::Awake();
    AlwaysUpdate(true);
    World().Scenes().ActiveSceneChangedEvent.Subscribe(activeSceneChangedHandler);
    subscribed = true;
}

void UIOnlineController::OnDestroy()
{
    // An object destroyed before its Awake ran has nothing to unsubscribe.
    if (subscribed)
        World().Scenes().ActiveSceneChangedEvent.Unsubscribe(activeSceneChangedHandler);
    ControllerBase::OnDestroy();
}

void UIOnlineController::HandleActiveSceneChanged(Runtime::EventSender, Runtime::ActiveSceneChangedEventArgs&)
{
    if (!updateCameraOnSceneChange)
        return;
    std::vector<Runtime::Canvas*> canvases;
    CollectCanvases(Owner(), canvases);
    for (auto* canvas : canvases)
    {
        static_cast<Runtime::Component*>(canvas)->Enabled(true);
        canvas->WorldCamera(Runtime::Camera::Main(World()));
        canvas->SortingLayerName("Menu");
    }
}

} // namespace Quorvel::Core::UIOnline
