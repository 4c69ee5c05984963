/*
 * Splits a scene change into a request and a later swap. LoadScene checks the name and fills
 * pendingLoad; ApplyPendingLoad empties it, tears down the active scene, builds the next and
 * raises the events.
 */
#include "runtime/scene/SceneManager.h"

#include "runtime/log/Log.h"
#include "runtime/object/World.h"

#include <exception>

namespace Runtime
{

SceneManager::SceneManager(World& owner, const SceneRegistry& scenes) : world(owner), registry(scenes) {}

bool SceneManager::LoadScene(std::string_view name)
{
    if (!registry.Contains(name))
    {
        Log::Error("Scene '" + std::string(name) + "' is not registered; nothing loaded");
        return false;
    }
    pendingLoad = std::string(name);
    return true;
}

void SceneManager::ApplyPendingLoad()
{
    if (!pendingLoad)
        return;
    // Taken out before any handler or builder runs, so a LoadScene they make becomes a fresh
    // request that waits for the next call.
    std::string name = std::move(*pendingLoad);
    pendingLoad.reset();

    Scene previous = activeScene;
    world.DestroyScene(previous.handle);
    unloadedArgs.scene = previous;
    SceneUnloadedEvent.Raise(this, unloadedArgs);

    activeScene = Scene{nextHandle++, name};
    {
        // The batch closes before the events below, so handlers meet components that are already
        // awake.
        World::AwakeBatch batch(world);
        try
        {
            (*registry.Find(name))(world);
        }
        catch (const std::exception& e)
        {
            // What was built stays; a half-built scene is easier to diagnose than an empty one.
            Log::Error("Building scene '" + name + "' failed: " + e.what());
        }
    }

    changedArgs.previous = previous;
    changedArgs.next = activeScene;
    ActiveSceneChangedEvent.Raise(this, changedArgs);
    loadedArgs.scene = activeScene;
    SceneLoadedEvent.Raise(this, loadedArgs);
}

} // namespace Runtime
