#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "core/System/Utilities/Guid.h"
#include "game/Engine/Game/Session/SessionFrameDictionary.h"

namespace Quorvel::Game::Tessik::Engine
{

// Lives for the application run: the run's id, the decided rounds of every session opened in it and
// which session was played last.
class GlobalSessionManager : public Core::Engine::PersistentManagerSingleton<GlobalSessionManager>
{
public:
    const Core::CoreSystem::Guid& SessionId() const { return sessionId; }
    SessionFrameDictionary& SessionFrames() { return sessionFrames; }
    const SessionFrameDictionary& SessionFrames() const { return sessionFrames; }
    // The session played last: the one whose count-down ran out, or else that of the game scene left
    // last. The summary scene shows it.
    const Core::CoreSystem::Guid& LastPlayedSessionId() const { return lastPlayedSessionId; }
    void LastPlayedSessionId(const Core::CoreSystem::Guid& _sessionId) { lastPlayedSessionId = _sessionId; }

protected:
    void OnSingletonAwake() override { sessionId = Core::CoreSystem::Guid::NewGuid(); }

private:
    Core::CoreSystem::Guid sessionId;
    SessionFrameDictionary sessionFrames;
    Core::CoreSystem::Guid lastPlayedSessionId;
};

} // namespace Quorvel::Game::Tessik::Engine
