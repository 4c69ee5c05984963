#include "services/backend/core/BackendError.h"
#include "services/backend/script/CloudScriptRunner.h"

#include <gtest/gtest.h>

namespace Tessik::Backend
{
namespace
{

using json = nlohmann::json;

// Records the calls and answers from a table, or fails like the real API would.
class FakeApi final : public CloudScriptApi
{
public:
    json Call(std::string_view _function, const json& _request) override
    {
        // Recorded before the throw below, so a refused call is in the list too.
        calls.emplace_back(std::string(_function), _request);
        if (_function == "GetUserReadOnlyData")
            throw BackendError(ErrorCode::NotAuthorized, "nope");
        return {{"echo", _request}};
    }

    std::vector<std::pair<std::string, json>> calls;
};

// The fake API here is local and gone on return, so a test that wants to inspect the recorded
// calls has to build its own FakeApi and call Run directly.
CloudScriptOutcome RunMain(const std::string& _source, const json& _arguments = json::object(),
                           CloudScriptLimits _limits = {})
{
    FakeApi api;
    return CloudScriptRunner::Run(_source, "Main", _arguments, {{"playerId", "P1"}}, api, _limits);
}

TEST(CloudScriptRunner, HandlersGetArgumentsAndContextAndReturnJson)
{
    FakeApi api;
    const auto outcome = CloudScriptRunner::Run(
        R"(handlers.Main = function(args, context)
               log.info("hello", args.n, {1, 2})
               local answer = server.UpdatePlayerStatistics({Statistics = {{StatisticName = "wins", Value = args.n}}})
               return {player = context.playerId, list = {args.n, 2.5, "x"}, empty = {}, echoed = answer.echo,
                       messageValue = "done"}
           end)",
        "Main", {{"n", 3}}, {{"playerId", "P1"}}, api, {});
    ASSERT_FALSE(outcome.failure) << outcome.failure->message;
    // An empty Lua table could be a list or an object; it is expected as an object. A table with
    // the keys 1 to n becomes a list.
    EXPECT_EQ(outcome.result, (json{{"player", "P1"},
                                    {"list", {3, 2.5, "x"}},
                                    {"empty", json::object()},
                                    {"echoed", {{"Statistics", {{{"StatisticName", "wins"}, {"Value", 3}}}}}},
                                    {"messageValue", "done"}}));
    ASSERT_EQ(outcome.logs.size(), 1u);
    EXPECT_EQ(outcome.logs[0].level, "Info");
    // Lua prints a table as its address, which differs between runs, so the match stops at
    // "table:".
    EXPECT_NE(outcome.logs[0].message.find("hello 3 table:"), std::string::npos);
    EXPECT_EQ(outcome.apiCalls, 1);
    ASSERT_EQ(api.calls.size(), 1u);
    EXPECT_EQ(api.calls[0].first, "UpdatePlayerStatistics");
}

TEST(CloudScriptRunner, TheSandboxHasNoWayOutOfTheProcess)
{
    for (const std::string expression : {"io", "os", "package", "debug", "require", "dofile", "loadfile",
                                         "load", "collectgarbage", "string.dump"})
    {
        SCOPED_TRACE(expression);
        // The comparison with nil happens inside the script. For string.dump this also needs the
        // string table to exist, since indexing nil would raise an error and set failure.
        const auto outcome = RunMain("handlers.Main = function() return " + expression + " == nil end");
        ASSERT_FALSE(outcome.failure) << outcome.failure->message;
        EXPECT_EQ(outcome.result, true);
    }
    // Precompiled chunks are refused outright.
    EXPECT_EQ(RunMain("\x1bLua\x54").failure->error, "ScriptSyntaxError");
}

TEST(CloudScriptRunner, RunawayScriptsAreStoppedWithAnError)
{
    struct Case
    {
        const char* source;
        const char* error;
    };
    // The growing table reaches 4 MiB after about a thousand 4 KiB strings, long before a million
    // instructions have run, so memory is the limit that stops it. The 1 << 30 case asks for 1 GiB
    // in a single call.
    for (const Case& runaway : {
             Case{"handlers.Main = function() while true do end end", "ScriptBudgetExceeded"},
             Case{"handlers.Main = function() local t = {} while true do t[#t + 1] = string.rep('x', 4096) "
                  ".. #t end "
                  "end",
                  "ScriptMemoryExceeded"},
             Case{"handlers.Main = function() return string.rep('x', 1 << 30) end", "ScriptMemoryExceeded"},
             Case{"while true do end", "ScriptBudgetExceeded"}, // at load time too
         })
    {
        SCOPED_TRACE(runaway.source);
        const auto outcome = RunMain(runaway.source, json::object(), {1'000'000, 4 * 1024 * 1024});
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->error, runaway.error);
    }
}

TEST(CloudScriptRunner, ErrorsComeBackInTheOutcomeWithTheLogsSoFar)
{
    // The first error is caught by pcall inside the script and logged, so the script carries on;
    // the second one is uncaught and ends the run.
    const auto thrown = RunMain(R"(handlers.Main = function()
        log.error("before")
        local ok, message = pcall(server.GetUserReadOnlyData, {})
        log.info(tostring(ok), message)
        error("broken " .. 42)
    end)");
    ASSERT_TRUE(thrown.failure);
    EXPECT_EQ(thrown.failure->error, "ScriptError");
    // Searched for rather than compared, because Lua's error() puts the source position in front
    // of the message.
    EXPECT_NE(thrown.failure->message.find("broken 42"), std::string::npos);
    EXPECT_NE(thrown.failure->stackTrace.find("stack traceback"), std::string::npos);
    ASSERT_EQ(thrown.logs.size(), 2u);
    EXPECT_EQ(thrown.logs[1].message, "false GetUserReadOnlyData: NotAuthorized: nope");

    struct Case
    {
        const char* source;
        const char* error;
    };
    // The last three return values have no JSON form: a function, a table that contains itself and
    // NaN. With handlers = 5 there is no table left to look Main up in, and that must report the
    // same error as a missing handler.
    for (const Case& broken :
         {Case{"handlers.Main = function(", "ScriptSyntaxError"},
          Case{"handlers.Other = function() end", "CloudScriptNotFound"},
          Case{"handlers = 5", "CloudScriptNotFound"},
          Case{"handlers.Main = function() return print end", "ScriptResultInvalid"},
          Case{"handlers.Main = function() local t = {} t.t = t return t end", "ScriptResultInvalid"},
          Case{"handlers.Main = function() return 0/0 end", "ScriptResultInvalid"}})
    {
        SCOPED_TRACE(broken.source);
        const auto outcome = RunMain(broken.source);
        ASSERT_TRUE(outcome.failure);
        EXPECT_EQ(outcome.failure->error, broken.error);
    }
}

} // namespace
} // namespace Tessik::Backend
