/*
 * Runs one handler of a Lua script in an interpreter made for that call and closed after it.
 * Set-up, the script's top level and the handler run in turn as protected calls, so a Lua error in
 * them ends as a failure in the outcome. JSON is turned into Lua values on the way in and back on
 * the way out, both for the handler and for each server call it makes. One Sandbox record, shared
 * by the allocator, the instruction hook and the C functions, holds the limits and the outcome
 * being filled.
 */
#include "services/backend/script/CloudScriptRunner.h"

#include "services/backend/core/BackendError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <lua.hpp>

namespace Tessik::Backend
{
namespace
{

// The budget is charged in steps of this many instructions, so a script may overrun it by up to
// one step.
constexpr int hookInterval = 1000;
// Counted from 0 at the outermost value, in both directions; it also ends the walk through a table
// that contains itself.
constexpr int maxDepth = 32;

// Everything the sandbox's C functions reach through the registry.
struct Sandbox
{
    CloudScriptApi* api = nullptr;
    CloudScriptOutcome* outcome = nullptr;
    std::size_t memoryUsed = 0;
    std::size_t memoryLimit = 0;
    std::int64_t instructionsLeft = 0;
    // Kept apart from the error message, which a script can catch and replace.
    bool budgetExceeded = false;
};

// Lua hands back the pointer given to lua_newstate along with the allocator, so the record is
// found without a global or a lookup that could fail.
Sandbox& SandboxOf(lua_State* _lua)
{
    void* sandbox = nullptr;
    lua_getallocf(_lua, &sandbox);
    return *static_cast<Sandbox*>(sandbox);
}

// Lua's allocator contract: a new size of 0 frees, anything else allocates or resizes, and null
// means failure with the old block still intact.
void* Allocate(void* _sandbox, void* _block, std::size_t _oldSize, std::size_t _newSize)
{
    auto& sandbox = *static_cast<Sandbox*>(_sandbox);
    // For a new block Lua passes a type tag as the old size, which must not be counted as bytes.
    const std::size_t previous = _block != nullptr ? _oldSize : 0;
    if (_newSize == 0)
    {
        sandbox.memoryUsed -= previous;
        std::free(_block);
        return nullptr;
    }
    // Only growth can be refused, since Lua relies on shrinking to succeed. With 100 bytes used
    // and a limit of 110, growing a block from 40 to 60 would make 100 - 40 + 60 = 120 and fails.
    if (_newSize > previous && sandbox.memoryUsed - previous + _newSize > sandbox.memoryLimit)
        return nullptr; // Lua raises "not enough memory"
    void* block = std::realloc(_block, _newSize);
    // When realloc fails the old block lives on, so the count must stay as it was.
    if (block != nullptr)
        sandbox.memoryUsed = sandbox.memoryUsed - previous + _newSize;
    return block;
}

void CountInstructions(lua_State* _lua, lua_Debug* /*_debug*/)
{
    auto& sandbox = SandboxOf(_lua);
    sandbox.instructionsLeft -= hookInterval;
    // A budget of 5,000,000 reaches exactly 0 at the 5,000th hook and is exceeded at the next. The
    // count stays negative, so a script that catches the error with pcall meets it again one step
    // later.
    if (sandbox.instructionsLeft < 0)
    {
        sandbox.budgetExceeded = true;
        luaL_error(_lua, "the script ran out of its instruction budget");
    }
}

// JSON -> Lua. Called only inside protected calls, so a memory error unwinds safely.
void PushJson(lua_State* _lua, const nlohmann::json& _value, int _depth)
{
    if (_depth > maxDepth)
        luaL_error(_lua, "value nested too deeply");
    luaL_checkstack(_lua, 4, "value nested too deeply");
    switch (_value.type())
    {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
        // Lua tables cannot store nil: {"a": null} arrives as an empty table, and [1, null, 3] as
        // a table with a hole at 2.
        lua_pushnil(_lua);
        break;
    case nlohmann::json::value_t::boolean:
        lua_pushboolean(_lua, _value.get<bool>());
        break;
    case nlohmann::json::value_t::number_integer:
        lua_pushinteger(_lua, _value.get<std::int64_t>());
        break;
    case nlohmann::json::value_t::number_unsigned:
        // Values above 2^63 - 1 do not fit a Lua integer and become floats, which may round them;
        // wrapping them would make them negative.
        if (_value.get<std::uint64_t>() <=
            static_cast<std::uint64_t>(std::numeric_limits<lua_Integer>::max()))
            lua_pushinteger(_lua, static_cast<lua_Integer>(_value.get<std::uint64_t>()));
        else
            lua_pushnumber(_lua, static_cast<lua_Number>(_value.get<std::uint64_t>()));
        break;
    case nlohmann::json::value_t::number_float:
        lua_pushnumber(_lua, _value.get<double>());
        break;
    case nlohmann::json::value_t::string:
    {
        const auto& text = _value.get_ref<const std::string&>();
        // Passing the length keeps zero bytes inside the text.
        lua_pushlstring(_lua, text.data(), text.size());
        break;
    }
    case nlohmann::json::value_t::binary:
        lua_pushnil(_lua);
        break;
    case nlohmann::json::value_t::array:
    {
        lua_createtable(_lua, static_cast<int>(_value.size()), 0);
        lua_Integer index = 1;
        for (const auto& item : _value)
        {
            PushJson(_lua, item, _depth + 1);
            // Pops the item and stores it in the table below it. Lua lists start at 1, so the
            // first JSON item gets index 1.
            lua_rawseti(_lua, -2, index++);
        }
        break;
    }
    case nlohmann::json::value_t::object:
        lua_createtable(_lua, 0, static_cast<int>(_value.size()));
        for (const auto& [key, item] : _value.items())
        {
            PushJson(_lua, item, _depth + 1);
            lua_setfield(_lua, -2, key.c_str());
        }
        break;
    }
}

// Lua -> JSON. A table whose keys are exactly 1..n becomes an array, any other table an object
// with string keys. Throws std::runtime_error for what JSON cannot hold.
nlohmann::json ToJson(lua_State* _lua, int _index, int _depth)
{
    if (_depth > maxDepth)
        throw std::runtime_error("value nested too deeply (or a table refers to itself)");
    // A relative index such as -1 would point at another value once the code below pushes
    // something.
    _index = lua_absindex(_lua, _index);
    switch (lua_type(_lua, _index))
    {
    case LUA_TNIL:
        return nullptr;
    case LUA_TBOOLEAN:
        return lua_toboolean(_lua, _index) != 0;
    case LUA_TNUMBER:
        // Keeps whole numbers exact: 5 leaves as an integer, 5.0 as a float.
        if (lua_isinteger(_lua, _index))
            return static_cast<std::int64_t>(lua_tointeger(_lua, _index));
        // JSON has no form for NaN or infinity.
        if (!std::isfinite(lua_tonumber(_lua, _index)))
            throw std::runtime_error("numbers must be finite");
        return lua_tonumber(_lua, _index);
    case LUA_TSTRING:
    {
        std::size_t length = 0;
        const char* text = lua_tolstring(_lua, _index, &length);
        return std::string(text, length);
    }
    case LUA_TTABLE:
    {
        // Unlike luaL_checkstack this reports failure instead of raising it, so the exception can
        // unwind the JSON values that the outer calls are still building.
        if (!lua_checkstack(_lua, 4))
            throw std::runtime_error("value nested too deeply");
        // The length alone proves nothing for a table with holes or extra keys, so the loop below
        // also counts the keys and checks their range.
        const auto length = static_cast<lua_Integer>(lua_rawlen(_lua, _index));
        lua_Integer keys = 0;
        bool sequence = true;
        lua_pushnil(_lua);
        while (lua_next(_lua, _index) != 0)
        {
            ++keys;
            if (!lua_isinteger(_lua, -2) || lua_tointeger(_lua, -2) < 1 || lua_tointeger(_lua, -2) > length)
                sequence = false;
            lua_pop(_lua, 1);
        }
        // Distinct whole keys within 1..n that number n must be exactly 1..n. {10, 20, x = 1} has
        // length 2 but 3 keys and becomes {"1": 10, "2": 20, "x": 1}. An empty table becomes an
        // empty object, never an empty array.
        if (sequence && keys == length && length > 0)
        {
            nlohmann::json array = nlohmann::json::array();
            for (lua_Integer i = 1; i <= length; ++i)
            {
                lua_rawgeti(_lua, _index, i);
                array.push_back(ToJson(_lua, -1, _depth + 1));
                lua_pop(_lua, 1);
            }
            return array;
        }
        nlohmann::json object = nlohmann::json::object();
        lua_pushnil(_lua);
        while (lua_next(_lua, _index) != 0)
        {
            // Refuses keys such as true or 1.5; whole numbers are turned into text.
            if (lua_type(_lua, -2) != LUA_TSTRING && !lua_isinteger(_lua, -2))
            {
                // Drops the key and value that lua_next pushed, so the stack is as it was before
                // the loop.
                lua_pop(_lua, 2);
                throw std::runtime_error("table keys must be strings or whole numbers");
            }
            lua_pushvalue(_lua, -2); // tostring on a copy, so lua_next keeps its key
            std::string key = lua_tostring(_lua, -1);
            lua_pop(_lua, 1);
            try
            {
                object[key] = ToJson(_lua, -1, _depth + 1);
            }
            catch (...)
            {
                lua_pop(_lua, 2);
                throw;
            }
            lua_pop(_lua, 1);
        }
        return object;
    }
    default:
        throw std::runtime_error(std::string("a ") + luaL_typename(_lua, _index) +
                                 " cannot leave the script");
    }
}

// The one C function behind all server.* entries; its first upvalue says which of them was called.
int CallServer(lua_State* _lua)
{
    bool failed = false;
    {
        auto& sandbox = SandboxOf(_lua);
        const char* function = lua_tostring(_lua, lua_upvalueindex(1));
        try
        {
            // A call without an argument sends an empty object. A request that cannot be converted
            // throws here, before it counts as an API call; one that the API itself refuses does
            // count.
            const nlohmann::json request =
                lua_isnoneornil(_lua, 1) ? nlohmann::json::object() : ToJson(_lua, 1, 0);
            ++sandbox.outcome->apiCalls;
            const nlohmann::json answer = sandbox.api->Call(function, request);
            lua_settop(_lua, 0);
            // The closure gets only the address of the answer. That holds because the protected
            // call below ends before the answer goes out of scope.
            lua_pushlightuserdata(_lua, const_cast<nlohmann::json*>(&answer));
            lua_pushcclosure(
                _lua,
                [](lua_State* _inner)
                {
                    const auto* value =
                        static_cast<const nlohmann::json*>(lua_touserdata(_inner, lua_upvalueindex(1)));
                    PushJson(_inner, *value, 0);
                    return 1;
                },
                1);
            // Building the Lua value has its own protected call, so running out of memory there
            // returns here instead of jumping past the request and the answer. Either the value or
            // the error message is now on top of the stack.
            if (lua_pcall(_lua, 0, 1, 0) != LUA_OK)
                failed = true;
        }
        catch (const BackendError& error)
        {
            lua_pushstring(_lua, (std::string(function) + ": " + error.GenerateErrorReport()).c_str());
            failed = true;
        }
        catch (const std::exception& error)
        {
            lua_pushstring(_lua, (std::string(function) + ": " + error.what()).c_str());
            failed = true;
        }
    }
    // Raised only now that every C++ object above is destroyed: lua_error jumps past C++ frames
    // without running their destructors.
    if (failed)
        return lua_error(_lua);
    return 1;
}

int Log(lua_State* _lua)
{
    auto& sandbox = SandboxOf(_lua);
    constexpr std::size_t maxLogs = 100;
    // Further lines are dropped silently; the script goes on.
    if (sandbox.outcome->logs.size() >= maxLogs)
        return 0;
    // Build the line on the Lua side first: a Lua error there must not skip a C++ destructor.
    const int count = lua_gettop(_lua);
    // The buffer may take stack slots of its own, which is why the arguments were counted before
    // it.
    luaL_Buffer line;
    luaL_buffinit(_lua, &line);
    for (int i = 1; i <= count; ++i)
    {
        if (i > 1)
            luaL_addchar(&line, ' ');
        // Accepts values of every type and honours __tostring, leaving the argument as it is. The
        // arguments "a", 1 and nil give the line "a 1 nil".
        luaL_tolstring(_lua, i, nullptr);
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    std::size_t length = 0;
    const char* text = lua_tolstring(_lua, -1, &length);
    constexpr std::size_t maxLogLength = 2000;
    sandbox.outcome->logs.push_back(
        {lua_tostring(_lua, lua_upvalueindex(1)), std::string(text, std::min(length, maxLogLength))});
    return 0;
}

void OpenSandboxLibraries(lua_State* _lua)
{
    static constexpr luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                             {LUA_TABLIBNAME, luaopen_table},
                                             {LUA_STRLIBNAME, luaopen_string},
                                             {LUA_MATHLIBNAME, luaopen_math},
                                             {LUA_UTF8LIBNAME, luaopen_utf8}};
    for (const auto& library : libraries)
    {
        // Opens the library, sets it as a global and leaves a copy on the stack, popped next.
        luaL_requiref(_lua, library.name, library.func, 1);
        lua_pop(_lua, 1);
    }
    // Loading code from text or files, and the collector's controls, stay out of reach.
    for (const char* name : {"dofile", "loadfile", "load", "require", "collectgarbage"})
    {
        // Has to follow the loop above, because opening the base library defines several of these
        // names.
        lua_pushnil(_lua);
        lua_setglobal(_lua, name);
    }
    // string.dump, which turns functions into bytecode, is a field of the string table and not a
    // global, so it is removed there.
    lua_getglobal(_lua, LUA_STRLIBNAME);
    lua_pushnil(_lua);
    lua_setfield(_lua, -2, "dump");
    lua_pop(_lua, 1);
}

void InstallApi(lua_State* _lua)
{
    lua_newtable(_lua);
    // Scripts reach the API under these names alone, and each name is passed to
    // CloudScriptApi::Call unchanged.
    for (const char* function : {"GetPlayerStatistics", "UpdatePlayerStatistics", "GetUserReadOnlyData",
                                 "UpdateUserReadOnlyData", "WritePlayerEvent"})
    {
        lua_pushstring(_lua, function);
        lua_pushcclosure(_lua, CallServer, 1);
        lua_setfield(_lua, -2, function);
    }
    lua_setglobal(_lua, "server");

    lua_newtable(_lua);
    for (const auto& [name, level] :
         {std::pair{"info", "Info"}, std::pair{"debug", "Debug"}, std::pair{"error", "Error"}})
    {
        lua_pushstring(_lua, level);
        lua_pushcclosure(_lua, Log, 1);
        lua_setfield(_lua, -2, name);
    }
    lua_setglobal(_lua, "log");
    // Replaces the base library's print, which would write to the process's standard output, so
    // this must run after the libraries are opened.
    lua_pushstring(_lua, "Info");
    lua_pushcclosure(_lua, Log, 1);
    lua_setglobal(_lua, "print");

    // Exists before the script runs, so that the script can assign handlers.Name without creating
    // the table.
    lua_newtable(_lua);
    lua_setglobal(_lua, "handlers");
}

// Runs as the message handler at the point of the error, while the failing calls are still on the
// stack. Level 1 leaves this function itself out of the trace.
int Traceback(lua_State* _lua)
{
    const char* message = lua_tostring(_lua, 1);
    luaL_traceback(_lua, _lua, message != nullptr ? message : "(error object is not a string)", 1);
    return 1;
}

struct Closer
{
    lua_State* lua;
    ~Closer() { lua_close(lua); }
};

} // namespace

CloudScriptOutcome CloudScriptRunner::Run(std::string_view _source, const std::string& _functionName,
                                          const nlohmann::json& _arguments, const nlohmann::json& _context,
                                          CloudScriptApi& _api, const CloudScriptLimits& _limits)
{
    CloudScriptOutcome outcome;
    Sandbox sandbox{&_api, &outcome, 0, _limits.memoryBytes, _limits.instructionBudget, false};
    lua_State* lua = lua_newstate(Allocate, &sandbox);
    if (lua == nullptr)
    {
        outcome.failure =
            CloudScriptFailure{"ScriptMemoryExceeded", "the script's memory cap is too small", ""};
        return outcome;
    }
    // Closes the state on every return path. Declared after the sandbox, it is destroyed first,
    // which matters because lua_close still frees memory through Allocate.
    Closer closer{lua};
    lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, hookInterval);

    // Expects the error value on top of the stack. The argument is the error name to use when
    // neither limit was the cause.
    const auto fail = [&](const char* _error)
    {
        std::string message = lua_tostring(lua, -1) != nullptr ? lua_tostring(lua, -1) : "unknown error";
        std::string stack;
        // Undoes what Traceback joined: "title:3: boom" followed by a trace gives that text as the
        // message and the rest as the stack. Memory errors skip the message handler and so have no
        // trace.
        if (const auto newline = message.find("\nstack traceback:"); newline != std::string::npos)
        {
            stack = message.substr(newline + 1);
            message.resize(newline);
        }
        // The budget flag is checked first; a memory failure is known only by Lua's own wording.
        const char* error = sandbox.budgetExceeded                                   ? "ScriptBudgetExceeded"
                            : message.find("not enough memory") != std::string::npos ? "ScriptMemoryExceeded"
                                                                                     : _error;
        outcome.failure = CloudScriptFailure{error, message, stack};
        outcome.result = nullptr;
        return outcome;
    };

    // Set-up runs protected too: running out of memory there must not abort the process.
    lua_pushcfunction(lua,
                      [](lua_State* _lua)
                      {
                          OpenSandboxLibraries(_lua);
                          InstallApi(_lua);
                          return 0;
                      });
    if (lua_pcall(lua, 0, 0, 0) != LUA_OK)
        return fail("ScriptError");

    // Stays at the bottom of the stack, so this index remains valid for both protected calls that
    // use it.
    lua_pushcfunction(lua, Traceback);
    const int traceback = lua_gettop(lua);
    // Text chunks only: precompiled bytecode can break the interpreter's safety.
    if (luaL_loadbufferx(lua, _source.data(), _source.size(), "=title", "t") != LUA_OK)
        return fail("ScriptSyntaxError");
    // Runs the script's top level, which fills in the handlers. It draws on the same instruction
    // budget as the handler.
    if (lua_pcall(lua, 0, 0, traceback) != LUA_OK)
        return fail("ScriptError");

    lua_getglobal(lua, "handlers");
    // The script may have replaced handlers with something that is not a table; that ends as a
    // missing handler too.
    if (lua_type(lua, -1) == LUA_TTABLE)
        lua_getfield(lua, -1, _functionName.c_str());
    else
        lua_pushnil(lua);
    if (lua_type(lua, -1) != LUA_TFUNCTION)
    {
        outcome.failure = CloudScriptFailure{"CloudScriptNotFound",
                                             "the title's script has no handler " + _functionName, ""};
        return outcome;
    }
    // handlers.Name(arguments, context), with both values built inside the protected call.
    lua_pushlightuserdata(lua, const_cast<nlohmann::json*>(&_arguments));
    lua_pushlightuserdata(lua, const_cast<nlohmann::json*>(&_context));
    // Moves the handler from below the two pointers to the top, which makes the upvalues 1 =
    // arguments, 2 = context, 3 = handler.
    lua_rotate(lua, -3, -1);
    lua_pushcclosure(
        lua,
        [](lua_State* _lua)
        {
            // lua_call expects the function below its arguments, so it is pushed first.
            lua_pushvalue(_lua, lua_upvalueindex(3));
            PushJson(_lua, *static_cast<const nlohmann::json*>(lua_touserdata(_lua, lua_upvalueindex(1))), 0);
            PushJson(_lua, *static_cast<const nlohmann::json*>(lua_touserdata(_lua, lua_upvalueindex(2))), 0);
            // Asks for exactly one result: a handler that returns nothing yields nil, which
            // becomes JSON null, and extra results are dropped.
            lua_call(_lua, 2, 1);
            return 1;
        },
        3);
    if (lua_pcall(lua, 0, 1, traceback) != LUA_OK)
        return fail("ScriptError");
    try
    {
        outcome.result = ToJson(lua, -1, 0);
    }
    catch (const std::exception& error)
    {
        // The result stays null, while the logs and the count of API calls are kept.
        outcome.failure = CloudScriptFailure{"ScriptResultInvalid", error.what(), ""};
    }
    return outcome;
}

} // namespace Tessik::Backend
