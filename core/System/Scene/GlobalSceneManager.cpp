/*
 * Keeps a history of loaded scenes and loads the main menu on the escape input. Waking subscribes
 * to scene loads and probes the input name; the outcome decides whether the per-frame update reads
 * that input at all. Destruction undoes the subscription.
 */
#include "core/System/Scene/GlobalSceneManager.h"

#include "core/System/Logging/Logging.h"
#include "runtime/object/World.h"

#include <stdexcept>

namespace Quorvel::Core::CoreSystem
{

GlobalSceneManager::GlobalSceneManager()
    : sceneLoadedHandler([this](Runtime::EventSender _sender, Runtime::SceneLoadedEventArgs& _args)
                         { HandleSceneLoaded(_sender, _args); })
{
}

// The handler captures this, so a copy builds its own rather than sharing one that calls the
// source. History, validInputKey and subscribed start fresh.
GlobalSceneManager::GlobalSceneManager(const GlobalSceneManager& _other)
    : PersistentManagerSingleton(_other), inputEscapeName(_other.inputEscapeName),
      mainMenuSceneName(_other.mainMenuSceneName),
      sceneLoadedHandler([this](Runtime::EventSender _sender, Runtime::SceneLoadedEventArgs& _args)
                         { HandleSceneLoaded(_sender, _args); })
{
}

void GlobalSceneManager::OnSingletonAwake()
{
    World().Scenes().SceneLoadedEvent.Subscribe(sceneLoadedHandler);
    subscribed = true;
    try
    {
        (void)World().Input().GetAxis(inputEscapeName);
        validInputKey = true;
    }
    catch (const std::invalid_argument&)
    {
        // The escape key then does nothing for the rest of the run.
        if (auto* log = Logging::Instance())
        {
            log->Log(Logging::LogType::Warn, "Escape Input Key not setup", "Awake");
        }
    }
}

void GlobalSceneManager::Update()
{
    PersistentManagerSingleton::Update();
    auto& scenes = World().Scenes();
    // validInputKey is tested first, so a name that threw in the probe is not read again.
    if (validInputKey && !escapeHandler && World().Input().GetAxis(inputEscapeName) > 0 &&
        scenes.ActiveScene().name != mainMenuSceneName)
    {
        scenes.LoadScene(mainMenuSceneName);
    }
}

void GlobalSceneManager::OnDestroy()
{
    // Still false if OnSingletonAwake never ran on this object, which then has nothing to leave.
    if (subscribed)
    {
        World().Scenes().SceneLoadedEvent.Unsubscribe(sceneLoadedHandler);
    }
}

void GlobalSceneManager::HandleSceneLoaded(Runtime::EventSender, Runtime::SceneLoadedEventArgs& _args)
{
    sceneHistory.push_back(_args.scene.name);
}

} // namespace Quorvel::Core::CoreSystem
