#pragma once

#include "core/Online/PlayFab/Login/PlayFabPlatformLoginBase.h"

#include <string>

namespace Quorvel::Core::Online
{

// Signs in with a custom id made of the device's name and its unique identifier; the display name
// is the device's name.
class PlayFabDeviceLogin : public PlayFabPlatformLoginBase
{
public:
    explicit PlayFabDeviceLogin(std::string _deviceName);

    void Login(ResultCallback _resultCallback, ErrorCallback _errorCallback) override;
    void UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                           ErrorCallback _errorCallback) override;
    std::optional<std::string> DisplayNameSource() const override { return "this device's name"; }

private:
    std::string deviceName;
};

} // namespace Quorvel::Core::Online
