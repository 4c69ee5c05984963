/*
 * Supplies the title-event operation and file name to PlayFabEventHelperBase; the sign-in check
 * and the kept events come from there.
 */
#pragma once

#include "core/Online/Tracking/PlayFabEventHelperBase.h"

namespace Quorvel::Core::Online
{

// Writes title events (WriteTitleEvent).
class PlayFabTitleEventHelperBehaviour : public PlayFabEventHelperBase<PlayFabTitleEventHelperBehaviour>
{
public:
    bool WriteEvent(const std::string& _eventName, const nlohmann::json& _body) override
    {
        // False means the base has kept the event, so sending it now as well could deliver it
        // twice.
        if (!PlayFabEventHelperBase::WriteEvent(_eventName, _body))
        {
            return false;
        }
        SendEvent(PlayFabClientAPI::Operation::WriteTitleEvent, _eventName, _body);
        return true;
    }

protected:
    const char* KeptEventsFileName() const override { return "kept-title-events.json"; }
};

} // namespace Quorvel::Core::Online
