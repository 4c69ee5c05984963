#pragma once

#include "core/Online/PlayFab/Login/PlayFabPlatformLoginBase.h"

namespace Quorvel::Core::Online
{

// The Windows-store counterpart, kept inactive: it keeps the callbacks and signs nobody in, so an
// attempt through it never ends.
class PlayFabXboxLiveLogin : public PlayFabPlatformLoginBase
{
public:
    void Login(ResultCallback _resultCallback, ErrorCallback _errorCallback) override
    {
        KeepCallbacks(std::move(_resultCallback), std::move(_errorCallback));
    }
    void UpdateDisplayName(const nlohmann::json&, ResultCallback, ErrorCallback) override {}
    std::optional<std::string> DisplayNameSource() const override { return std::nullopt; }
};

} // namespace Quorvel::Core::Online
