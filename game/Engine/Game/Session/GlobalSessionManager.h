#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "core/System/Utilities/Guid.h"
#include "game/Engine/Game/Session/SessionFrameDictionary.h"

namespace Quorvel::Game::Tessik::Engine
{

// Lives for the application run: the run's id and the decided rounds of every session opened in it.
class GlobalSessionManager : public Core::Engine::PersistentManagerSingleton<GlobalSessionManager>
{
public:
    const Core::CoreSystem::Guid& SessionId() const { return sessionId; }
    SessionFrameDictionary& SessionFrames() { return sessionFrames; }
    const SessionFrameDictionary& SessionFrames() const { return sessionFrames; }

protected:
    void OnSingletonAwake() override { sessionId = Core::CoreSystem::Guid::NewGuid(); }

private:
    Core::CoreSystem::Guid sessionId;
    SessionFrameDictionary sessionFrames;
};

} // namespace Quorvel::Game::Tessik::Engine
