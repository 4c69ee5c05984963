#pragma once

#include <string>

namespace Tessik::Rooms::DirectoryScripts
{

// The directory's Lua scripts. Each runs atomically in Redis, so two nodes racing for one name or
// one place always see each other's result. Every script takes the key prefix as ARGV[1] and the
// calling node's id as ARGV[2]; the keys they name are listed in RedisDirectory.cpp.
enum class Script
{
    Create,     // KEYS room, joinable, this node's joinable; ARGV name, max, open, visible
    Join,       // KEYS room; ARGV token, nickname, lobby, token ms
    JoinRandom, // KEYS this node's joinable, joinable; ARGV token, nickname, lobby, token ms, room key prefix
    JoinOrCreate, // KEYS as Create; ARGV token, nickname, lobby, token ms, name, max, open, visible
    Redeem,       // KEYS token; ARGV token, lobby, nickname
    Release,      // KEYS room
    SetFlags,     // KEYS room; ARGV open, visible
    Remove,       // KEYS room
    Heartbeat,    // KEYS node; ARGV address, ttl ms
    Leave,        // KEYS node
};
inline constexpr int ScriptCount = 10;

const std::string& Body(Script _script);

} // namespace Tessik::Rooms::DirectoryScripts
