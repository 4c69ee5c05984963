#pragma once

#include <string>

namespace Tessik::Rooms::DirectoryScripts
{

// The directory's operations in Lua, run in Redis by one script: a node sends a batch of calls at a
// time (ARGV: key prefix, node id, then per call its operation number — the enum's value plus one
// —, key count, keys, argument count, arguments) and gets their replies in order. A batch runs
// atomically, so two nodes racing for one name or one place always see each other's result; one
// call per batch costs Redis the script's set-up once instead of per call.
enum class Script
{
    Create, // KEYS room, joinable, this node's joinable; ARGV name, max, open, visible, since (microseconds)
    Join,   // KEYS room; ARGV token, nickname, lobby, token ms
    JoinRandom, // KEYS this node's joinable, joinable; ARGV token, nickname, lobby, token ms, room key prefix
    JoinOrCreate, // KEYS as Create; ARGV token, nickname, lobby, token ms, then as Create
    Redeem,       // KEYS token; ARGV token, lobby, nickname
    Release,      // KEYS room
    SetFlags,     // KEYS room; ARGV open, visible
    Remove,       // KEYS room
    Heartbeat,    // KEYS node; ARGV address, ttl ms
    Leave,        // KEYS node
};
inline constexpr int ScriptCount = 10;

const std::string& Batch();

} // namespace Tessik::Rooms::DirectoryScripts
