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
local function alive(node) return node == me or redis.call('EXISTS', prefix .. 'node:' .. node) == 1 end
local function now_ms()
  local t = redis.call('TIME')
  return tonumber(t[1]) * 1000 + math.floor(tonumber(t[2]) / 1000)
end
local function load(room)
  local v = redis.call('HMGET', room, 'node', 'name', 'max', 'seats', 'open', 'visible', 'joinable',
                       'nodeindex', 'since')
  if not v[1] then return nil end
  return {node = v[1], name = v[2], max = tonumber(v[3]), seats = tonumber(v[4]), open = v[5],
          visible = v[6], joinable = v[7], nodeindex = v[8], since = v[9]}
end
local function joinable(r) return r.open == '1' and r.visible == '1' and r.seats < r.max end
-- After a change to r: the indexes are touched only when its joinability changed.
local function reindex(r, before)
  local after = joinable(r)
  if after and not before then
    redis.call('ZADD', r.joinable, r.since, r.name)
    redis.call('ZADD', r.nodeindex, r.since, r.name)
  elseif before and not after then
    redis.call('ZREM', r.joinable, r.name)
    redis.call('ZREM', r.nodeindex, r.name)
  end
end
local function drop(room, r)
  r = r or load(room)
  if r then
    redis.call('ZREM', r.joinable, r.name)
    redis.call('ZREM', r.nodeindex, r.name)
    redis.call('SREM', prefix .. 'node-rooms:' .. r.node, room)
    redis.call('DEL', room)
  end
end
-- `since` is the creating node's clock in microseconds: the age that random joins go by.
local function create(room, joinable_key, nodeindex, name, max, open, visible, since)
  local old = load(room)
  if old then
    if alive(old.node) then return {'refused', 5} end
    drop(room, old)
  end
  local r = {node = me, name = name, max = tonumber(max), seats = 1, open = open, visible = visible,
             joinable = joinable_key, nodeindex = nodeindex, since = since}
  redis.call('HSET', room, 'node', me, 'name', name, 'max', max, 'seats', 1, 'open', open,
             'visible', visible, 'joinable', joinable_key, 'nodeindex', nodeindex, 'since', r.since)
  redis.call('SADD', prefix .. 'node-rooms:' .. me, room)
  reindex(r, false)
  return {'created', name}
end
-- Takes a place in a room already checked to be alive, open and not full.
local function claim(room, r, token, nickname, lobby, lifetime)
  local before = joinable(r)
  r.seats = r.seats + 1
  redis.call('HSET', room, 'seats', r.seats)
  reindex(r, before)
  if r.node == me then return {'here', r.name} end
  local key = prefix .. 'token:' .. token
  redis.call('HSET', key, 'room', room, 'name', r.name, 'lobby', lobby, 'nickname', nickname)
  redis.call('PEXPIRE', key, lifetime)
  redis.call('ZADD', prefix .. 'pending:' .. r.node, now_ms() + tonumber(lifetime), token .. room)
  return {'redirect', r.name, redis.call('GET', prefix .. 'node:' .. r.node)}
end
local function join(room, token, nickname, lobby, lifetime)
  local r = load(room)
  if not r then return nil end
  if not alive(r.node) then drop(room, r) return nil end
  if r.open ~= '1' then return {'refused', 3} end
  if r.seats >= r.max then return {'refused', 2} end
  return claim(room, r, token, nickname, lobby, lifetime)
end
-- A place of this node's room given back.
local function release(room)
  local r = load(room)
  if r and r.node == me then
    local before = joinable(r)
    r.seats = r.seats - 1
    redis.call('HSET', room, 'seats', r.seats)
    reindex(r, before)
  end
end
local function mine(room) return redis.call('HGET', room, 'node') == me end
)lua";

const std::array<const char*, ScriptCount> Bodies = {
    // Create
    R"lua(return create(KEYS[1], KEYS[2], KEYS[3], ARGV[3], ARGV[4], ARGV[5], ARGV[6], ARGV[7]))lua",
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
    local r = load(room)
    if not r then
      redis.call('ZREM', index, first[1])
    elseif not alive(r.node) then
      drop(room, r)
    else
      return claim(room, r, ARGV[3], ARGV[4], ARGV[5], ARGV[6])
    end
  end
end
return {'refused', 4})lua",
    // JoinOrCreate
    R"lua(
return join(KEYS[1], ARGV[3], ARGV[4], ARGV[5], ARGV[6]) or
       create(KEYS[1], KEYS[2], KEYS[3], ARGV[7], ARGV[8], ARGV[9], ARGV[10], ARGV[11]))lua",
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
release(KEYS[1])
return {'ok'})lua",
    // SetFlags
    R"lua(
local r = load(KEYS[1])
if r and r.node == me then
  local before = joinable(r)
  r.open, r.visible = ARGV[3], ARGV[4]
  redis.call('HSET', KEYS[1], 'open', r.open, 'visible', r.visible)
  reindex(r, before)
end
return {'ok'})lua",
    // Remove
    R"lua(
local r = load(KEYS[1])
if r and r.node == me then drop(KEYS[1], r) end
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
  release(room)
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

// Runs each call of a batch in turn, each with its own KEYS and ARGV (ARGV[1] and ARGV[2] the
// prefix and node, as for the whole batch), and answers their replies in order.
constexpr const char* Dispatch = R"lua(
local replies = {}
local i = 3
while i <= #ARGV do
  local op, count = tonumber(ARGV[i]), tonumber(ARGV[i + 1])
  local keys = {}
  for k = 1, count do keys[k] = ARGV[i + 1 + k] end
  i = i + 2 + count
  count = tonumber(ARGV[i])
  local arguments = {prefix, me}
  for a = 1, count do arguments[2 + a] = ARGV[i + a] end
  i = i + 1 + count
  replies[#replies + 1] = ops[op](keys, arguments)
end
return replies
)lua";

const std::string& Batch()
{
    static const std::string script = []
    {
        std::string made = std::string(Prelude) + "local ops = {\n";
        for (const char* body : Bodies)
            made.append("function(KEYS, ARGV)\n").append(body).append("\nend,\n");
        return made.append("}\n").append(Dispatch);
    }();
    return script;
}

} // namespace Tessik::Rooms::DirectoryScripts
