/*
 * Reports changes of the active scene as player events. The subscription lasts from
 * OnSingletonAwake to OnDestroy, and each change is handed to PlayFabPlayerEventHelperBehaviour,
 * which sends the event or keeps it while no player is signed in.
 */
#include "core/Online/Tracking/TrackingPlayFabGlobalSceneChangedBehaviour.h"

#include "core/Online/Tracking/PlayFabPlayerEventHelperBehaviour.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::Online
{

TrackingPlayFabGlobalSceneChangedBehaviour::TrackingPlayFabGlobalSceneChangedBehaviour()
    : activeSceneChangedHandler(
          [this](Runtime::EventSender _sender, Runtime::ActiveSceneChangedEventArgs& _args)
          { HandleActiveSceneChanged(_sender, _args); })
{
}

void TrackingPlayFabGlobalSceneChangedBehaviour::OnSingletonAwake()
{
    AttachToController(trackingPlayFabController.Get());
    World().Scenes().ActiveSceneChangedEvent.Subscribe(activeSceneChangedHandler);
    // Lets OnDestroy skip the unsubscribe for an instance that never subscribed.
    subscribed = true;
}

void TrackingPlayFabGlobalSceneChangedBehaviour::OnDestroy()
{
    if (subscribed)
    {
        // The handler captures this, so it must not stay subscribed once the object is gone.
        World().Scenes().ActiveSceneChangedEvent.Unsubscribe(activeSceneChangedHandler);
    }
    BehaviourBaseSingleton::OnDestroy();
}

void TrackingPlayFabGlobalSceneChangedBehaviour::HandleActiveSceneChanged(
    Runtime::EventSender, Runtime::ActiveSceneChangedEventArgs& _args)
{
    if (auto* events = PlayFabPlayerEventHelperBehaviour::Instance())
    {
        events->WriteEvent(eventName,
                           {{"previousScene", _args.previous.name}, {"currentScene", _args.next.name}});
    }
}

} // namespace Quorvel::Core::Online
