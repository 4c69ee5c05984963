#include "runtime/scene/SceneManager.h"

#include "runtime/log/Log.h"
#include "runtime/object/World.h"
#include "runtime/scene/SceneError.h"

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
    // After a failure the load its handler asks for (the fallback) follows at once; a load asked for
    // while a scene loads well waits for the next frame's end, as any other.
    ReportFailure();
    while (pendingLoad)
    {
        std::string name = std::move(*pendingLoad);
        pendingLoad.reset();
        Load(std::move(name));
        if (!ReportFailure())
            break;
    }
}

void SceneManager::Fail(std::string reason)
{
    if (!failure)
        failure = std::move(reason);
}

void SceneManager::Load(std::string name)
{
    Scene previous = activeScene;
    world.DestroyScene(previous.handle);
    unloadedArgs.scene = previous;
    SceneUnloadedEvent.Raise(this, unloadedArgs);

    activeScene = Scene{nextHandle++, name};
    {
        World::AwakeBatch batch(world);
        try
        {
            (*registry.Find(name))(world);
        }
        catch (const SceneError& e)
        {
            Fail("building the scene: " + std::string(e.what()));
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

bool SceneManager::ReportFailure()
{
    if (!failure)
        return false;
    failedArgs.reason = std::move(*failure);
    failure.reset();
    failedArgs.scene = activeScene;
    Log::Error("Scene '" + activeScene.name + "' failed to load: " + failedArgs.reason);
    world.DestroyScene(activeScene.handle);
    SceneFailedEvent.Raise(this, failedArgs);
    return true;
}

} // namespace Runtime
