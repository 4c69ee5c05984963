#pragma once

#include "runtime/events/Event.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneEventArgs.h"
#include "runtime/scene/SceneRegistry.h"

#include <optional>
#include <string>
#include <string_view>

namespace Runtime
{

class World;

// Loads scenes into one world. LoadScene only records the request; the frame loop carries it out at
// the end of the frame (the last request of a frame wins), in this order:
//   1. every object of the active scene is destroyed, except those marked DontDestroyOnLoad;
//   2. SceneUnloadedEvent (the old scene);
//   3. the new scene becomes active and its builder runs; its components are awoken and enabled;
//   4. ActiveSceneChangedEvent (old, new), then SceneLoadedEvent (new).
// A scene fails when its builder or one of its components throws a SceneError, while it is built or in
// any frame after: at the end of that frame (or of the build) its objects are destroyed, one error is
// logged ("Scene 'NAME' failed to load: REASON") and SceneFailedEvent is raised; a load its handler
// requests (a fallback scene) is carried out at once.
// Before the first scene is loaded the world has an unnamed active scene, so objects can be made
// without any scene (tests do). Each world has one, World::Scenes().
class SceneManager
{
public:
    SceneManager(World& world, const SceneRegistry& registry);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // False, with one error logged, for a name that is not registered; nothing changes then.
    bool LoadScene(std::string_view name);
    bool HasPendingLoad() const { return pendingLoad.has_value(); }
    // The end-of-frame step; also what a host calls once after its first LoadScene, before frames.
    void ApplyPendingLoad();
    // Marks the active scene as failed (the first reason of a frame is kept); used by the world.
    void Fail(std::string reason);

    const Scene& ActiveScene() const { return activeScene; }
    const SceneRegistry& Registry() const { return registry; }

    Event<SceneLoadedEventArgs> SceneLoadedEvent;
    Event<SceneUnloadedEventArgs> SceneUnloadedEvent;
    Event<ActiveSceneChangedEventArgs> ActiveSceneChangedEvent;
    Event<SceneFailedEventArgs> SceneFailedEvent;

private:
    void Load(std::string name);
    // True when the active scene had failed.
    bool ReportFailure();

    World& world;
    const SceneRegistry& registry;
    Scene activeScene{1, ""};
    int nextHandle = 2;
    std::optional<std::string> pendingLoad;
    std::optional<std::string> failure;
    // Reused for every notification; read them in the handler, not later.
    SceneLoadedEventArgs loadedArgs;
    SceneUnloadedEventArgs unloadedArgs;
    ActiveSceneChangedEventArgs changedArgs;
    SceneFailedEventArgs failedArgs;
};

} // namespace Runtime
