/*
 * Supplies the player-event operation and file name to PlayFabEventHelperBase, which does the
 * keeping, sending and resending.
 */
#pragma once

#include "core/Online/Tracking/PlayFabEventHelperBase.h"

namespace Quorvel::Core::Online
{

// Writes player events (WritePlayerEvent).
class PlayFabPlayerEventHelperBehaviour : public PlayFabEventHelperBase<PlayFabPlayerEventHelperBehaviour>
{
public:
    bool WriteEvent(const std::string& _eventName, const nlohmann::json& _body) override
    {
        if (!PlayFabEventHelperBase::WriteEvent(_eventName, _body))
        {
            return false;
        }
        SendEvent(PlayFabClientAPI::Operation::WritePlayerEvent, _eventName, _body);
        return true;
    }

protected:
    // Must differ from the title helper's name, since each store rewrites its whole file.
    const char* KeptEventsFileName() const override { return "kept-player-events.json"; }
};

} // namespace Quorvel::Core::Online
