/*
 * Ties the controllers and managers of the online root to the update manager of the scene that has
 * just loaded. Awake subscribes to scene loads; each load looks for an UpdateManager below the
 * EngineManager and switches the root on or off by whether it finds one. If it does, the
 * components of the whole root are gathered and those not yet tied to that manager are registered
 * with it.
 */
#include "core/Online/Common/OnlineRootUpdateRegistrar.h"

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/System/EngineManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::Online
{
namespace
{

// Walks depth first, an object's own components before those of its children, so callbacks are
// added in the order of the hierarchy.
template <class T> void CollectBelow(const Runtime::GameObject& _object, std::vector<T*>& _found)
{
    for (T* component : _object.GetComponents<T>())
        _found.push_back(component);
    for (std::size_t index = 0; index < _object.ChildCount(); ++index)
        CollectBelow(_object.Child(index), _found);
}

} // namespace

// The handler is a member built once, so Unsubscribe receives the same object that Subscribe was
// given.
OnlineRootUpdateRegistrar::OnlineRootUpdateRegistrar()
    : sceneLoadedHandler([this](Runtime::EventSender _sender, Runtime::SceneLoadedEventArgs& _args)
                         { HandleSceneLoaded(_sender, _args); })
{
}

void OnlineRootUpdateRegistrar::Awake()
{
    World().Scenes().SceneLoadedEvent.Subscribe(sceneLoadedHandler);
    subscribed = true;
}

void OnlineRootUpdateRegistrar::OnDestroy()
{
    // Undoes only a subscription that Awake really made.
    if (subscribed)
        World().Scenes().SceneLoadedEvent.Unsubscribe(sceneLoadedHandler);
}

void OnlineRootUpdateRegistrar::HandleSceneLoaded(Runtime::EventSender, Runtime::SceneLoadedEventArgs&)
{
    auto* engine = CoreSystem::EngineManager::Instance();
    auto* updates = engine ? engine->Owner().GetComponentInChildren<Engine::UpdateManager>() : nullptr;
    // A scene without the game's system set-up (a bare round, a showcase) has no online services:
    // the root sleeps there and wakes in the next scene that has them.
    Owner().SetActive(updates != nullptr);
    if (updates == nullptr)
        return;
    std::vector<Engine::ControllerBase*> controllers;
    std::vector<Engine::ManagerBase*> managers;
    CollectBelow(Owner(), controllers);
    CollectBelow(Owner(), managers);
    // All controllers are registered before the first manager, wherever they sit in the hierarchy.
    for (auto* controller : controllers)
    {
        if (controller->updateManager.Get() == updates)
            continue; // the scene it was built in
        // Marks the controller as registered; without this, another load event that finds the same
        // update manager would add its callback a second time.
        controller->updateManager = updates;
        updates->AddUpdate(Engine::UpdateCallback::Bind(controller, &Engine::ControllerBase::ControllerUpdate,
                                                        "ControllerUpdate"));
    }
    for (auto* manager : managers)
    {
        // The same test as for controllers: a manager already tied to this update manager has its
        // callback there.
        if (manager->updateManager.Get() == updates)
            continue;
        manager->updateManager = updates;
        updates->AddUpdate(
            Engine::UpdateCallback::Bind(manager, &Engine::ManagerBase::ManagerUpdate, "ManagerUpdate"));
    }
}

} // namespace Quorvel::Core::Online
