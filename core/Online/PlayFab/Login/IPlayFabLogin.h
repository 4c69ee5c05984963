#pragma once

#include "core/Online/PlayFab/Client/PlayFabError.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Quorvel::Core::Online
{

// A sign-in provider. The callbacks get the service's sign-in or display-name result, or its error.
class IPlayFabLogin
{
public:
    using ResultCallback = std::function<void(const nlohmann::json&)>;
    using ErrorCallback = std::function<void(const PlayFabError&)>;

    virtual ~IPlayFabLogin() = default;

    virtual void Login(ResultCallback _resultCallback, ErrorCallback _errorCallback) = 0;
    virtual void UpdateDisplayName(const nlohmann::json& _accountInfo, ResultCallback _resultCallback,
                                   ErrorCallback _errorCallback) = 0;
    virtual void Update() = 0;
    // What the display name is brought back to at every sign-in ("your Google account"), or none when
    // the name, once set, is the player's to change (Options offers the change only then).
    virtual std::optional<std::string> DisplayNameSource() const = 0;
};

} // namespace Quorvel::Core::Online
