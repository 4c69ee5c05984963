#pragma once

#include "core/System/Events/EventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/events/EventSender.h"

#include <string>
#include <utility>

namespace Quorvel::Core::Online::Multiplayer
{

class PlayerNickNameRetrievedEventArgs : public CoreSystem::EventArgs
{
public:
    explicit PlayerNickNameRetrievedEventArgs(std::string _displayName) : displayName(std::move(_displayName))
    {
    }
    const std::string& DisplayName() const { return displayName; }

private:
    std::string displayName;
};

// Where player one's display name comes from until the online profile does: the room log-in starts
// when it is retrieved. The profile's retrieved event is meant to feed it.
class PlayerNickNameSource
{
public:
    static Runtime::Event<PlayerNickNameRetrievedEventArgs>& RetrievedEvent()
    {
        static Runtime::Event<PlayerNickNameRetrievedEventArgs> event;
        return event;
    }
    static void Retrieved(Runtime::EventSender _sender, std::string _displayName)
    {
        PlayerNickNameRetrievedEventArgs args(std::move(_displayName));
        RetrievedEvent().Raise(_sender, args);
    }
};

} // namespace Quorvel::Core::Online::Multiplayer
