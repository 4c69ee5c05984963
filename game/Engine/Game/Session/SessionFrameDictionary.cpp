/*
 * Keeps one frame list per session id in a sequence of entries searched from the front. GetOrAdd
 * goes through Find before it appends, so it adds no id twice.
 */
#include "game/Engine/Game/Session/SessionFrameDictionary.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

SessionConfig::FrameList& SessionFrameDictionary::GetOrAdd(const Core::CoreSystem::Guid& _sessionId)
{
    if (auto* existing = Find(_sessionId))
    {
        return *existing;
    }
    return entries.emplace_back(_sessionId, SessionConfig::FrameList{}).second;
}

SessionConfig::FrameList* SessionFrameDictionary::Find(const Core::CoreSystem::Guid& _sessionId)
{
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& _entry) { return _entry.first == _sessionId; });
    // Null means the id has no entry; an entry whose list is empty still gives a pointer.
    return found == entries.end() ? nullptr : &found->second;
}

const SessionConfig::FrameList* SessionFrameDictionary::Find(const Core::CoreSystem::Guid& _sessionId) const
{
    // The non-const Find only searches, and its result is handed out as a pointer to const.
    return const_cast<SessionFrameDictionary*>(this)->Find(_sessionId);
}

} // namespace Quorvel::Game::Tessik::Engine
