#pragma once

#include "core/Online/PlayFab/Client/PlayFabError.h"
#include "core/Online/PlayFab/Login/LoginResult.h"
#include "core/System/Events/EventArgs.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace Quorvel::Core::Online
{

// Asks for a new sign-in (the online status button).
class PlayFabLoginEventArgs : public CoreSystem::EventArgs
{
};

// The end of one sign-in attempt: the service's sign-in result on success, its error on failure.
class PlayFabLoginResultEventArgs : public CoreSystem::EventArgs
{
public:
    PlayFabLoginResultEventArgs(LoginResult _loginResult, std::optional<nlohmann::json> _playFabLoginResult,
                                std::optional<PlayFabError> _playFabError)
        : result(_loginResult), playFabLoginResult(std::move(_playFabLoginResult)),
          errorDetails(std::move(_playFabError))
    {
    }

    LoginResult Result() const { return result; }
    const std::optional<nlohmann::json>& PlayFabLoginResult() const { return playFabLoginResult; }
    const std::optional<PlayFabError>& ErrorDetails() const { return errorDetails; }

private:
    LoginResult result;
    std::optional<nlohmann::json> playFabLoginResult;
    std::optional<PlayFabError> errorDetails;
};

class PlayFabErrorEventArgs : public CoreSystem::EventArgs
{
public:
    explicit PlayFabErrorEventArgs(PlayFabError _errorDetails) : errorDetails(std::move(_errorDetails)) {}

    const PlayFabError& ErrorDetails() const { return errorDetails; }

private:
    PlayFabError errorDetails;
};

// The service's account information of the player, whose display name is to be brought up to date.
class PlayFabUpdateDisplaynameAutoEventArgs : public CoreSystem::EventArgs
{
public:
    explicit PlayFabUpdateDisplaynameAutoEventArgs(nlohmann::json _accountInfo)
        : accountInfo(std::move(_accountInfo))
    {
    }

    const nlohmann::json& AccountInfo() const { return accountInfo; }

private:
    nlohmann::json accountInfo;
};

} // namespace Quorvel::Core::Online
