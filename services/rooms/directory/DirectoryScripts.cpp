#include "services/rooms/directory/DirectoryScripts.h"

#include <array>

namespace Tessik::Rooms::DirectoryScripts
{

namespace
{

// Shared by every script. A room is a hash (node, name, max, seats, open, visible, joinable: its
// lobby's random-join index, nodeindex: the same for the lobby's rooms on its node, since: creation
// time); `seats` counts the places taken, inactive ones and those held for a redirected player
// included. The indexes hold exactly the open, visible, non-full rooms, oldest first.
constexpr const char* Prelude = R"lua(
local prefix, me = ARGV[1], ARGV[2]
local function alive(node) return redis.call('EXISTS', prefix .. 'node:' .. node) == 1 end
local function now_ms()
  local t = redis.call('TIME')
  return tonumber(t[1]) * 1000 + math.floor(tonumber(t[2]) / 1000)
end
local function drop(room)
  local f = redis.call('HMGET', room, 'node', 'joinable', 'name', 'nodeindex')
  if f[1] then
    redis.call('ZREM', f[2], f[3])
    redis.call('ZREM', f[4], f[3])
    redis.call('SREM', prefix .. 'node-rooms:' .. f[1], room)
    redis.call('DEL', room)
  end
end
local function index(room)
  local f = redis.call('HMGET', room, 'joinable', 'name', 'seats', 'max', 'open', 'visible', 'since',
                       'nodeindex')
  if f[5] == '1' and f[6] == '1' and tonumber(f[3]) < tonumber(f[4]) then
    redis.call('ZADD', f[1], f[7], f[2])
    redis.call('ZADD', f[8], f[7], f[2])
  else
    redis.call('ZREM', f[1], f[2])
    redis.call('ZREM', f[8], f[2])
  end
end
local function create(room, joinable, nodeindex, name, max, open, visible)
  local owner = redis.call('HGET', room, 'node')
  if owner then
    if alive(owner) then return {'refused', 5} end
    drop(room)
  end
  local t = redis.call('TIME')
  redis.call('HSET', room, 'node', me, 'name', name, 'max', max, 'seats', 1, 'open', open,
             'visible', visible, 'joinable', joinable, 'nodeindex', nodeindex,
             'since', t[1] .. string.format('%06d', t[2]))
  redis.call('SADD', prefix .. 'node-rooms:' .. me, room)
  index(room)
  return {'created', name}
end
-- Takes a place in a room already checked to be alive, open and not full.
local function claim(room, token, nickname, lobby, lifetime)
  redis.call('HINCRBY', room, 'seats', 1)
  index(room)
  local f = redis.call('HMGET', room, 'node', 'name')
  if f[1] == me then return {'here', f[2]} end
  local key = prefix .. 'token:' .. token
  redis.call('HSET', key, 'room', room, 'name', f[2], 'lobby', lobby, 'nickname', nickname)
  redis.call('PEXPIRE', key, lifetime)
  redis.call('ZADD', prefix .. 'pending:' .. f[1], now_ms() + tonumber(lifetime), token .. room)
  return {'redirect', f[2], redis.call('GET', prefix .. 'node:' .. f[1])}
end
local function join(room, token, nickname, lobby, lifetime)
  local f = redis.call('HMGET', room, 'node', 'open', 'seats', 'max')
  if not f[1] then return nil end
  if not alive(f[1]) then drop(room) return nil end
  if f[2] ~= '1' then return {'refused', 3} end
  if tonumber(f[3]) >= tonumber(f[4]) then return {'refused', 2} end
  return claim(room, token, nickname, lobby, lifetime)
end
local function mine(room) return redis.call('HGET', room, 'node') == me end
)lua";

const std::array<const char*, ScriptCount> Bodies = {
    // Create
    R"lua(return create(KEYS[1], KEYS[2], KEYS[3], ARGV[3], ARGV[4], ARGV[5], ARGV[6]))lua",
    // Join
    R"lua(return join(KEYS[1], ARGV[3], ARGV[4], ARGV[5], ARGV[6]) or {'refused', 1})lua",
    // JoinRandom: a room of this node first (no redirect), else of any node. The indexes hold only
    // joinable rooms; a dead node's are dropped on the way.
    R"lua(
for _, index in ipairs(KEYS) do
  while true do
    local first = redis.call('ZRANGE', index, 0, 0)
    if #first == 0 then break end
    local room = ARGV[7] .. first[1]
    local owner = redis.call('HGET', room, 'node')
    if not owner then
      redis.call('ZREM', index, first[1])
    elseif not alive(owner) then
      drop(room)
    else
      return claim(room, ARGV[3], ARGV[4], ARGV[5], ARGV[6])
    end
  end
end
return {'refused', 4})lua",
    // JoinOrCreate
    R"lua(
return join(KEYS[1], ARGV[3], ARGV[4], ARGV[5], ARGV[6]) or
       create(KEYS[1], KEYS[2], KEYS[3], ARGV[7], ARGV[8], ARGV[9], ARGV[10]))lua",
    // Redeem: once, by the player it was issued to, on the room's node.
    R"lua(
local f = redis.call('HMGET', KEYS[1], 'room', 'name', 'lobby', 'nickname')
if not f[1] or f[3] ~= ARGV[4] or f[4] ~= ARGV[5] then return {'refused', 13} end
redis.call('DEL', KEYS[1])
redis.call('ZREM', prefix .. 'pending:' .. me, ARGV[3] .. f[1])
if not mine(f[1]) then return {'refused', 1} end
return {'here', f[2]})lua",
    // Release
    R"lua(
if mine(KEYS[1]) then
  redis.call('HINCRBY', KEYS[1], 'seats', -1)
  index(KEYS[1])
end
return {'ok'})lua",
    // SetFlags
    R"lua(
if mine(KEYS[1]) then
  redis.call('HSET', KEYS[1], 'open', ARGV[3], 'visible', ARGV[4])
  index(KEYS[1])
end
return {'ok'})lua",
    // Remove
    R"lua(
if mine(KEYS[1]) then drop(KEYS[1]) end
return {'ok'})lua",
    // Heartbeat: keeps this node alive, gives back the places of join tokens nobody redeemed, and
    // takes the rooms of nodes that stopped heartbeating out of the directory.
    R"lua(
redis.call('SET', KEYS[1], ARGV[3], 'PX', ARGV[4])
redis.call('SADD', prefix .. 'nodes', me)
local pending = prefix .. 'pending:' .. me
local now = now_ms()
for _, entry in ipairs(redis.call('ZRANGEBYSCORE', pending, '-inf', now)) do
  local room = string.sub(entry, 17)
  redis.call('DEL', prefix .. 'token:' .. string.sub(entry, 1, 16))
  if mine(room) then
    redis.call('HINCRBY', room, 'seats', -1)
    index(room)
  end
end
redis.call('ZREMRANGEBYSCORE', pending, '-inf', now)
for _, node in ipairs(redis.call('SMEMBERS', prefix .. 'nodes')) do
  if not alive(node) then
    for _, room in ipairs(redis.call('SMEMBERS', prefix .. 'node-rooms:' .. node)) do drop(room) end
    redis.call('DEL', prefix .. 'node-rooms:' .. node, prefix .. 'pending:' .. node)
    redis.call('SREM', prefix .. 'nodes', node)
  end
end
return {'ok'})lua",
    // Leave: a node that stops takes its rooms with it.
    R"lua(
redis.call('DEL', KEYS[1])
for _, room in ipairs(redis.call('SMEMBERS', prefix .. 'node-rooms:' .. me)) do drop(room) end
redis.call('DEL', prefix .. 'node-rooms:' .. me, prefix .. 'pending:' .. me)
redis.call('SREM', prefix .. 'nodes', me)
return {'ok'})lua",
};

} // namespace

const std::string& Body(Script _script)
{
    static const std::array<std::string, ScriptCount> full = []
    {
        std::array<std::string, ScriptCount> made;
        for (int i = 0; i < ScriptCount; ++i)
            made[static_cast<std::size_t>(i)] = std::string(Prelude) + Bodies[static_cast<std::size_t>(i)];
        return made;
    }();
    return full[static_cast<std::size_t>(_script)];
}

} // namespace Tessik::Rooms::DirectoryScripts
