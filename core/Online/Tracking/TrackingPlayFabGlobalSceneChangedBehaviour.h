/*
 * Declares the scene-change tracker and the handler object that links it to the world's scene
 * events.
 */
#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/Tracking/TrackingPlayFabController.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneEventArgs.h"

#include <string>

namespace Quorvel::Core::Online
{

// Writes a player event at every change of the active scene: "previousScene" and "currentScene".
class TrackingPlayFabGlobalSceneChangedBehaviour
    : public Engine::BehaviourBaseSingleton<TrackingPlayFabGlobalSceneChangedBehaviour>
{
public:
    TrackingPlayFabGlobalSceneChangedBehaviour();

    // Only used to register in OnSingletonAwake; the events themselves do not pass through it.
    Runtime::Ref<TrackingPlayFabController> trackingPlayFabController;
    std::string eventName = "scene_changed";

    void Init() override {}

protected:
    void OnSingletonAwake() override;
    void OnDestroy() override;

private:
    void HandleActiveSceneChanged(Runtime::EventSender _sender, Runtime::ActiveSceneChangedEventArgs& _args);

    // A member so that Subscribe and Unsubscribe are given the same object; its callback is set in
    // the constructor.
    Runtime::EventCallback<Runtime::ActiveSceneChangedEventArgs> activeSceneChangedHandler;
    bool subscribed = false;
};

} // namespace Quorvel::Core::Online
