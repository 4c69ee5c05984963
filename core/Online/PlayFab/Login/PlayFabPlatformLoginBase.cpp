/*
 * Holds the steps that the platform providers share. A provider keeps the caller's callbacks at
 * Login, waits for its platform, and then signs in with those callbacks. Later it passes the
 * account information here, where the name rule decides whether a display name is sent at all.
 */
#include "core/Online/PlayFab/Login/PlayFabPlatformLoginBase.h"

#include "core/Online/Common/OnlineManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace Quorvel::Core::Online
{
namespace
{

// True for an empty string as well, since all_of finds no character that fails.
bool IsBlank(const std::string& _text)
{
    return std::ranges::all_of(_text,
                               [](char _c) { return std::isspace(static_cast<unsigned char>(_c)) != 0; });
}

// From 10000 up to but not including 99999.
int RandomNameNumber()
{
    // The generator is seeded once, at the first call, and then shared by all later ones. Both
    // bounds of the distribution are inclusive, hence 99998.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(10000, 99998)(generator);
}

} // namespace

nlohmann::json PlayFabPlatformLoginBase::InfoRequestParameters()
{
    return {{"GetPlayerProfile", true}, {"ProfileConstraints", {{"ShowDisplayName", true}}}};
}

// A missing TitleInfo or a name that is not a string, such as JSON null, counts as no name, so get
// is reached only with a string.
std::optional<std::string> PlayFabPlatformLoginBase::TitleDisplayName(const nlohmann::json& _accountInfo)
{
    const auto titleInfo = _accountInfo.find("TitleInfo");
    if (titleInfo == _accountInfo.end() || !titleInfo->is_object())
        return std::nullopt;
    const auto name = titleInfo->find("DisplayName");
    if (name == titleInfo->end() || !name->is_string())
        return std::nullopt;
    return name->get<std::string>();
}

// Replaces the pair of any earlier Login.
void PlayFabPlatformLoginBase::KeepCallbacks(ResultCallback _resultCallback, ErrorCallback _errorCallback)
{
    resultCallback = std::move(_resultCallback);
    errorCallback = std::move(_errorCallback);
}

// The kept callbacks are passed on without being moved from, so they remain usable for a further
// call.
void PlayFabPlatformLoginBase::SignIn(PlayFabClientAPI::Operation _operation, nlohmann::json _request) const
{
    PlayFabClientAPI::Call(_operation, std::move(_request), resultCallback, errorCallback);
}

// With an account named "Rook7", a current "Rook7" ends here and a current "rook7" is replaced, as
// the comparison is exact. With a device sign-in, "nameless_12345" stays, while a missing or blank
// name gets a generated one. An early return runs neither callback.
void PlayFabPlatformLoginBase::UpdateDisplayNameFollowing(bool _usingAccountLogin,
                                                          const std::string& _accountName,
                                                          const nlohmann::json& _accountInfo,
                                                          ResultCallback _resultCallback,
                                                          ErrorCallback _errorCallback) const
{
    const auto* online = OnlineManager::Instance();
    std::string candidate = fmt::format(
        "{0}_{1}", online ? online->defaultDisplayname : std::string("nameless"), RandomNameNumber());
    const auto current = TitleDisplayName(_accountInfo);
    if (_usingAccountLogin)
    {
        candidate = _accountName;
        if (current && *current == candidate)
            return;
    }
    else if (current && !IsBlank(*current))
    {
        return;
    }
    SendDisplayName(candidate, std::move(_resultCallback), std::move(_errorCallback));
}

void PlayFabPlatformLoginBase::SendDisplayName(const std::string& _displayName,
                                               ResultCallback _resultCallback,
                                               ErrorCallback _errorCallback) const
{
    if (auto* log = CoreSystem::Logging::Instance())
    {
        log->Log("{0}.UpdateDisplayname - Updating the Display name to: {1}", Runtime::ClassNameOf(*this),
                 _displayName);
    }
    PlayFabClientAPI::Call(PlayFabClientAPI::Operation::UpdateUserTitleDisplayName,
                           {{"DisplayName", _displayName}}, std::move(_resultCallback),
                           std::move(_errorCallback));
}

} // namespace Quorvel::Core::Online
