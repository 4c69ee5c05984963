/*
 * Signs in with an id built from this device and keeps the account's display name equal to the
 * device's name. The base class holds the callbacks and sends the requests.
 */
#include "core/Online/PlayFab/Login/PlayFabDeviceLogin.h"

#include "core/Online/Common/DeviceUniqueIdentifier.h"
#include "core/Online/Common/OnlineDataFolder.h"

#include <fmt/format.h>

namespace Quorvel::Core::Online
{

PlayFabDeviceLogin::PlayFabDeviceLogin(std::string _deviceName) : deviceName(std::move(_deviceName)) {}

void PlayFabDeviceLogin::Login(ResultCallback _resultCallback, ErrorCallback _errorCallback)
{
    // SignIn takes no callbacks, so they have to be stored before it is called.
    KeepCallbacks(std::move(_resultCallback), std::move(_errorCallback));
    // Name "Desk" and identifier "ab12" give the custom id "Desk_ab12"; a change to either part
    // gives a different id.
    SignIn(PlayFabClientAPI::Operation::LoginWithCustomID,
           {{"CustomId",
             fmt::format("{0}_{1}", deviceName, DeviceUniqueIdentifier::Get(OnlineDataFolder::Path()))},
            {"CreateAccount", true},
            {"InfoRequestParameters", InfoRequestParameters()}});
}

void PlayFabDeviceLogin::UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                                           ErrorCallback _errorCallback)
{
    // When the names already match, no request is sent and neither callback runs.
    if (TitleDisplayName(_accountInfo) == deviceName)
        return;
    SendDisplayName(deviceName, std::move(_resultCallback), std::move(_errorCallback));
}

} // namespace Quorvel::Core::Online
