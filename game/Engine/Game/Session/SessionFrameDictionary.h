#pragma once

#include "core/System/Utilities/Guid.h"
#include "game/Engine/Game/Session/SessionConfig.h"

#include <utility>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The decided rounds of every session of the run, by session id, in the order the sessions
// were opened. A run opens a handful of sessions, so a list beats a hash map here.
class SessionFrameDictionary
{
public:
    using Entry = std::pair<Core::CoreSystem::Guid, SessionConfig::FrameList>;

    // The list under _sessionId, added empty at the end if it is not there yet.
    SessionConfig::FrameList& GetOrAdd(const Core::CoreSystem::Guid& _sessionId);
    // Null when no list is kept under _sessionId.
    SessionConfig::FrameList* Find(const Core::CoreSystem::Guid& _sessionId);
    const SessionConfig::FrameList* Find(const Core::CoreSystem::Guid& _sessionId) const;

    const std::vector<Entry>& Entries() const { return entries; }
    std::size_t Count() const { return entries.size(); }

private:
    std::vector<Entry> entries;
};

} // namespace Quorvel::Game::Tessik::Engine
