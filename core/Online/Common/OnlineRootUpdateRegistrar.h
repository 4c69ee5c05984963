#pragma once

#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/scene/SceneEventArgs.h"

namespace Quorvel::Core::Online
{

// The online root outlives every scene, but a scene's one update manager goes with it: at each scene
// load this puts the root's controllers and managers into the new scene's update manager (the one on
// the EngineManager's object), so they are called every frame in every scene. In a scene without one
// the root is made inactive until a scene with one loads.
class OnlineRootUpdateRegistrar : public Runtime::Component
{
public:
    OnlineRootUpdateRegistrar();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void HandleSceneLoaded(Runtime::EventSender _sender, Runtime::SceneLoadedEventArgs& _args);

    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoadedHandler;
    bool subscribed = false;
};

} // namespace Quorvel::Core::Online
