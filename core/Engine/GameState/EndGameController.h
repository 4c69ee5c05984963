#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/GameState/EndGameTriggeredEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventSender.h"

namespace Quorvel::Core::Engine
{

// Where the rules announce that the game is over. Its behaviours (the end-of-game detectors) run
// only while the game is Started.
class EndGameController : public ControllerBaseSingleton<EndGameController>
{
public:
    Runtime::Event<EndGameTriggeredEventArgs> EndGameTriggeredEvent;

    void EndGameTriggered(Runtime::EventSender _sender, EndGameTriggeredEventArgs& _args);

protected:
    void OnSingletonAwake() override { AlwaysUpdate(false); }
};

} // namespace Quorvel::Core::Engine
