#pragma once

#include <string>

namespace Tessik::Rooms::DirectoryScripts
{

// The directory's operations in Lua, run in Redis by one script: a node sends a batch of calls at a
// time (ARGV: key prefix, node id, then per call its operation number — the enum's value plus one
// —, its argument count and its arguments; keys are named by the script) and gets their replies in
// order. A batch runs atomically, so two nodes racing for one name or one place always see each
// other's result; one call per batch costs Redis the script's set-up once instead of per call.
// `room` is a room's key, `lobby` the lobby as written in keys.
enum class Script
{
    Create,       // room, lobby, name, max, open, visible, since (microseconds)
    Join,         // room, lobby, token, nickname, token ms
    JoinRandom,   // lobby, token, nickname, token ms, this node only
    JoinOrCreate, // as Join, then name, max, open, visible, since
    Redeem,       // token, lobby, nickname
    Release,      // room
    SetFlags,     // room, open, visible
    Remove,       // room, lobby, name, max
    Heartbeat,    // address, ttl ms
    Leave,
};
inline constexpr int ScriptCount = 10;

const std::string& Batch();

} // namespace Tessik::Rooms::DirectoryScripts
