/*
 * Separates those who report a frame update from those who listen: reporters call the method,
 * listeners subscribe to the public event.
 */
#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "game/Engine/Game/Session/SessionFrameUpdatedEventArgs.h"
#include "runtime/events/Event.h"

namespace Quorvel::Game::Tessik::Engine
{

// Announces each decided round of the session.
class SessionController : public Core::Engine::ControllerBaseSingleton<SessionController>
{
public:
    Runtime::Event<SessionFrameUpdatedEventArgs> FrameUpdateEvent;

    // With no subscribers, nothing is raised.
    void FrameUpdate(Runtime::EventSender _sender, SessionFrameUpdatedEventArgs& _args);
};

} // namespace Quorvel::Game::Tessik::Engine
