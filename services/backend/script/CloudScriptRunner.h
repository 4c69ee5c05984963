#pragma once

#include "services/backend/script/CloudScriptApi.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tessik::Backend
{

struct CloudScriptLimits
{
    std::int64_t instructionBudget = 5'000'000;
    std::size_t memoryBytes = 8 * 1024 * 1024;
};

struct CloudScriptLog
{
    std::string level; // "Info", "Debug" or "Error"
    std::string message;
};

struct CloudScriptFailure
{
    // CloudScriptNotFound, ScriptSyntaxError, ScriptError, ScriptBudgetExceeded, ScriptMemoryExceeded
    // or ScriptResultInvalid.
    std::string error;
    std::string message;
    std::string stackTrace;
};

struct CloudScriptOutcome
{
    nlohmann::json result;
    std::vector<CloudScriptLog> logs;
    std::optional<CloudScriptFailure> failure;
    int apiCalls = 0;
};

// Runs one handler of a title's Lua script in a fresh sandbox: only the base, string, table, math
// and utf8 libraries (no io, os, package, debug or chunk loading), an instruction budget and a
// memory cap. The script defines handlers.Name = function(args, context) ... end.
class CloudScriptRunner
{
public:
    static CloudScriptOutcome Run(std::string_view _source, const std::string& _functionName,
                                  const nlohmann::json& _arguments, const nlohmann::json& _context,
                                  CloudScriptApi& _api, const CloudScriptLimits& _limits);
};

} // namespace Tessik::Backend
