#include "services/rooms/directory/DirectoryScripts.h"

#include <array>

namespace Tessik::Rooms::DirectoryScripts
{

namespace
{

// Shared by every operation. What a call costs Redis is mostly the Lua glue around each
// redis.call, so the layout keeps them few (see README.md):
// - `room:LOBBY NAME` is the name's claim: the owning node and what a join checks (name, max,
//   open, visible, creation time, lobby), packed with cmsgpack; set with NX, so a name is claimed once.
// - `seats:NODE` is a hash of that node's rooms: room key -> places taken. It is the node's room
//   list too (a field exists exactly while the node's claim does).
// - `joinable-on:NODE:LOBBY` holds the node's open, visible, non-full rooms of the lobby by age;
//   a member is the max players as one byte, then the name, so a random join needs no other read.
// TIME and the node list are read at most once per batch.
constexpr const char* Prelude = R"lua(
local prefix, me = ARGV[1], ARGV[2]
local batch_now, batch_nodes
local function now_ms()
  if not batch_now then
    local t = redis.call('TIME')
    batch_now = tonumber(t[1]) * 1000 + math.floor(tonumber(t[2]) / 1000)
  end
  return batch_now
end
local function nodes()
  batch_nodes = batch_nodes or redis.call('SMEMBERS', prefix .. 'nodes')
  return batch_nodes
end
local function address_of(node) return redis.call('GET', prefix .. 'node:' .. node) end
local function seats_key(node) return prefix .. 'seats:' .. node end
local function index_key(node, lobby) return prefix .. 'joinable-on:' .. node .. ':' .. lobby end
local function member(r) return string.char(r.max) .. r.name end
local function listed(r) return r.open == '1' and r.visible == '1' end
local function load(room)
  local packed = redis.call('GET', room)
  if not packed then return nil end
  local node, name, max, open, visible, since, lobby = cmsgpack.unpack(packed)
  return {node = node, name = name, max = max, open = open, visible = visible, since = since, lobby = lobby}
end
local function store(room, r, condition)
  return redis.call('SET', room, cmsgpack.pack(r.node, r.name, r.max, r.open, r.visible, r.since, r.lobby),
                    condition)
end
local function drop(room, r)
  redis.call('ZREM', index_key(r.node, r.lobby), member(r))
  redis.call('HDEL', seats_key(r.node), room)
  redis.call('DEL', room)
end
-- Every room of a node that stopped, or stops, and the node itself.
local function drop_node(node)
  local lobbies = {}
  for _, room in ipairs(redis.call('HKEYS', seats_key(node))) do
    local r = load(room)
    if r and r.node == node then
      redis.call('DEL', room)
      lobbies[r.lobby] = true
    end
  end
  for lobby in pairs(lobbies) do redis.call('DEL', index_key(node, lobby)) end
  redis.call('DEL', seats_key(node), prefix .. 'pending:' .. node, prefix .. 'node:' .. node)
  redis.call('SREM', prefix .. 'nodes', node)
end
-- `since` is the creating node's clock in microseconds: the age that random joins go by.
local function create(room, lobby, name, max, open, visible, since)
  local r = {node = me, name = name, max = tonumber(max), open = open, visible = visible, since = since,
             lobby = lobby}
  if not store(room, r, 'NX') then
    local old = load(room)
    if old.node == me or redis.call('EXISTS', prefix .. 'node:' .. old.node) == 1 then return {'refused', 5} end
    drop(room, old)
    store(room, r)
  end
  redis.call('HSET', seats_key(me), room, 1)
  if listed(r) and r.max > 1 then redis.call('ZADD', index_key(me, lobby), since, member(r)) end
  return {'created', name}
end
-- After a place was taken in room r: a room of another node is entered with a token, bound to the
-- player and held until it expires.
local function entered(room, r, address, token, nickname, lobby, lifetime)
  if r.node == me then return {'here', r.name} end
  redis.call('SET', prefix .. 'token:' .. token, cmsgpack.pack(room, r.name, lobby, nickname, r.node), 'PX',
             lifetime)
  redis.call('ZADD', prefix .. 'pending:' .. r.node, now_ms() + tonumber(lifetime), token .. room)
  return {'redirect', r.name, address}
end
local function join(room, lobby, token, nickname, lifetime)
  local r = load(room)
  if not r then return nil end
  local address = true
  if r.node ~= me then
    address = address_of(r.node)
    if not address then drop(room, r) return nil end
  end
  if r.open ~= '1' then return {'refused', 3} end
  local seats = redis.call('HINCRBY', seats_key(r.node), room, 1)
  if seats > r.max then
    redis.call('HINCRBY', seats_key(r.node), room, -1)
    return {'refused', 2}
  end
  if seats == r.max and listed(r) then redis.call('ZREM', index_key(r.node, r.lobby), member(r)) end
  return entered(room, r, address, token, nickname, lobby, lifetime)
end
-- A place of this node's room given back.
local function release(room)
  local r = load(room)
  if r and r.node == me then
    local seats = redis.call('HINCRBY', seats_key(me), room, -1)
    if seats == r.max - 1 and listed(r) then redis.call('ZADD', index_key(me, r.lobby), r.since, member(r)) end
  end
end
-- Room of this node first (no redirect), then, unless asked not to, of the others in turn; within a
-- node the oldest.
-- The indexes hold only joinable rooms, so what is popped is taken; a dead node's are dropped.
local turn = 0
local function join_random(lobby, token, nickname, lifetime, here_only)
  local owners, command = {}, {'ZMPOP', 0}
  local function add(node)
    local key = index_key(node, lobby)
    owners[key] = node
    command[#command + 1] = key
  end
  add(me)
  local all = here_only == '1' and {} or nodes()
  turn = turn + 1
  for i = 1, #all do
    local node = all[(i + turn) % #all + 1]
    if node ~= me then add(node) end
  end
  while #command > 2 do
    command[2] = #command - 2
    command[#command + 1] = 'MIN'
    local popped = redis.call(unpack(command))
    command[#command] = nil
    if not popped then break end
    local key, entry = popped[1], popped[2][1]
    local node = owners[key]
    local address = node == me or address_of(node)
    if address then
      local r = {node = node, max = string.byte(entry[1]), name = string.sub(entry[1], 2)}
      local room = prefix .. 'room:' .. lobby .. r.name
      if redis.call('HINCRBY', seats_key(node), room, 1) < r.max then
        redis.call('ZADD', key, entry[2], entry[1])
      end
      return entered(room, r, address, token, nickname, lobby, lifetime)
    end
    redis.call('DEL', key)
    for i = #command, 3, -1 do if command[i] == key then table.remove(command, i) end end
  end
  return {'refused', 4}
end
)lua";

const std::array<const char*, ScriptCount> Bodies = {
    // Create
    R"lua(create)lua",
    // Join
    R"lua(function(room, lobby, token, nickname, lifetime)
  return join(room, lobby, token, nickname, lifetime) or {'refused', 1}
end)lua",
    // JoinRandom
    R"lua(join_random)lua",
    // JoinOrCreate
    R"lua(function(room, lobby, token, nickname, lifetime, name, max, open, visible, since)
  return join(room, lobby, token, nickname, lifetime) or create(room, lobby, name, max, open, visible, since)
end)lua",
    // Redeem: once, by the player it was issued to, on the room's node.
    R"lua(function(token, lobby, nickname)
  local key = prefix .. 'token:' .. token
  local packed = redis.call('GET', key)
  if not packed then return {'refused', 13} end
  local room, name, for_lobby, for_nickname, node = cmsgpack.unpack(packed)
  if for_lobby ~= lobby or for_nickname ~= nickname then return {'refused', 13} end
  redis.call('DEL', key)
  redis.call('ZREM', prefix .. 'pending:' .. me, token .. room)
  if node ~= me then return {'refused', 1} end
  return {'here', name}
end)lua",
    // Release
    R"lua(function(room)
  release(room)
  return {'ok'}
end)lua",
    // SetFlags
    R"lua(function(room, open, visible)
  local r = load(room)
  if r and r.node == me then
    local was = listed(r)
    r.open, r.visible = open, visible
    store(room, r)
    if was ~= listed(r) and tonumber(redis.call('HGET', seats_key(me), room)) < r.max then
      if was then
        redis.call('ZREM', index_key(me, r.lobby), member(r))
      else
        redis.call('ZADD', index_key(me, r.lobby), r.since, member(r))
      end
    end
  end
  return {'ok'}
end)lua",
    // Remove: the node's own seats field says the claim is its own (it goes with the claim).
    R"lua(function(room, lobby, name, max)
  if redis.call('HDEL', seats_key(me), room) == 1 then
    redis.call('DEL', room)
    redis.call('ZREM', index_key(me, lobby), string.char(tonumber(max)) .. name)
  end
  return {'ok'}
end)lua",
    // Heartbeat: keeps this node alive, gives back the places of join tokens nobody redeemed, and
    // takes the rooms of nodes that stopped heartbeating out of the directory.
    R"lua(function(address, ttl)
  redis.call('SET', prefix .. 'node:' .. me, address, 'PX', ttl)
  redis.call('SADD', prefix .. 'nodes', me)
  local pending = prefix .. 'pending:' .. me
  local due = redis.call('ZRANGEBYSCORE', pending, '-inf', now_ms())
  for _, entry in ipairs(due) do
    redis.call('DEL', prefix .. 'token:' .. string.sub(entry, 1, 16))
    release(string.sub(entry, 17))
  end
  if #due > 0 then redis.call('ZREMRANGEBYSCORE', pending, '-inf', now_ms()) end
  for _, node in ipairs(nodes()) do
    if node ~= me and redis.call('EXISTS', prefix .. 'node:' .. node) == 0 then drop_node(node) end
  end
  return {'ok'}
end)lua",
    // Leave: a node that stops takes its rooms with it.
    R"lua(function()
  drop_node(me)
  return {'ok'}
end)lua",
};

} // namespace

// Runs each call of a batch in turn with its own arguments and answers their replies in order.
constexpr const char* Dispatch = R"lua(
local replies = {}
local i = 3
while i <= #ARGV do
  local op, count = tonumber(ARGV[i]), tonumber(ARGV[i + 1])
  replies[#replies + 1] = ops[op](unpack(ARGV, i + 2, i + 1 + count))
  i = i + 2 + count
end
return replies
)lua";

const std::string& Batch()
{
    static const std::string script = []
    {
        std::string made = std::string(Prelude) + "local ops = {\n";
        for (const char* body : Bodies)
            made.append(body).append(",\n");
        return made.append("}\n").append(Dispatch);
    }();
    return script;
}

} // namespace Tessik::Rooms::DirectoryScripts
