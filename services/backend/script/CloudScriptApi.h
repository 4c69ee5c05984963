#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace Tessik::Backend
{

// What a running script may do, on behalf of the calling player only. Scripts call these as
// server.Name(request); a failure throws BackendError, which the script sees as a Lua error.
class CloudScriptApi
{
public:
    virtual ~CloudScriptApi() = default;
    virtual nlohmann::json Call(std::string_view _function, const nlohmann::json& _request) = 0;
};

} // namespace Tessik::Backend
