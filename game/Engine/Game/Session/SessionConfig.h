#pragma once

#include "core/System/Utilities/Guid.h"
#include "game/Engine/Game/Session/SessionFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The settings asset of a session, shared by its game scenes. It outlives scene loads, so the
// rounds of a session stay here while the player goes from one round to the next.
class SessionConfig
{
public:
    using FrameList = std::vector<std::shared_ptr<SessionFrame>>;

    double SessionDuration = 0;
    double SessionTimeOffset = 0;
    std::string EndScene;

    bool SessionStarted() const { return sessionStarted; }
    void SessionStarted(bool _value) { sessionStarted = _value; }
    const Core::CoreSystem::Guid& SessionId() const { return sessionId; }
    void SessionId(const Core::CoreSystem::Guid& _value) { sessionId = _value; }
    const Core::CoreSystem::Guid& GlobalSessionId() const { return globalSessionId; }
    void GlobalSessionId(const Core::CoreSystem::Guid& _value) { globalSessionId = _value; }
    FrameList& Frames() { return frames; }
    const FrameList& Frames() const { return frames; }
    const std::string& SessionScene() const { return sessionScene; }
    void SessionScene(const std::string& _value) { sessionScene = _value; }

    // Seconds left of the session: its duration less the rounds already played in it (closed
    // rounds carry their duration, the open one none yet) less the offset. So the count-down
    // carries over from round to round instead of starting afresh in every scene.
    double RemainingTime() const;

private:
    bool sessionStarted = false;
    Core::CoreSystem::Guid sessionId;
    Core::CoreSystem::Guid globalSessionId;
    FrameList frames;
    std::string sessionScene;
};

} // namespace Quorvel::Game::Tessik::Engine
