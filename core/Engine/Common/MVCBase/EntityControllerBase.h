#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/System/Events/EventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventSender.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Engine
{

// The controller of a living entity (a player, a game piece). AlwaysUpdate stays false, so its
// behaviours pause with the game.
class EntityControllerBase : public ControllerBase
{
public:
    Runtime::Event<CoreSystem::EventArgs> LifeStateChangedEvent;
    Runtime::Event<CoreSystem::EventArgs> AnimationEndedEvent;
    Runtime::Event<CoreSystem::EventArgs> ItemSpawnTriggeredEvent;
    Runtime::Event<CoreSystem::EventArgs> DieEvent;

    // Each raises its event only if anyone is subscribed.
    void LifeStateChanged(Runtime::EventSender _sender, CoreSystem::EventArgs& _args)
    {
        RaiseIfHeard(LifeStateChangedEvent, _sender, _args);
    }
    void AnimationEnded(Runtime::EventSender _sender, CoreSystem::EventArgs& _args)
    {
        RaiseIfHeard(AnimationEndedEvent, _sender, _args);
    }
    void ItemSpawnTriggered(Runtime::EventSender _sender, CoreSystem::EventArgs& _args)
    {
        RaiseIfHeard(ItemSpawnTriggeredEvent, _sender, _args);
    }
    void Die(Runtime::EventSender _sender, CoreSystem::EventArgs& _args)
    {
        RaiseIfHeard(DieEvent, _sender, _args);
    }

    Runtime::GameObject& GetGameObject() const { return Owner(); }

private:
    static void RaiseIfHeard(Runtime::Event<CoreSystem::EventArgs>& _event, Runtime::EventSender _sender,
                             CoreSystem::EventArgs& _args)
    {
        if (_event.HasSubscribers())
            _event.Raise(_sender, _args);
    }
};

} // namespace Quorvel::Core::Engine
