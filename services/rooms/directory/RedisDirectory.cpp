/*
 * Queues a node's directory requests and runs them against Redis on one background thread. Submit
 * only appends to the queue under the mutex; Run swaps the queue out, and RunBatch turns each
 * request into a script call, sends the calls in chunks and pairs the replies with the requests by
 * position. Answer translates a reply and Deliver passes it to the sink. The same loop heartbeats
 * and reconnects, so after construction the connection is touched by that thread alone and needs
 * no lock.
 */
#include "services/rooms/directory/RedisDirectory.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <hiredis/hiredis.h>
#include <random>
#include <unordered_set>

namespace Tessik::Rooms
{

namespace
{

using DirectoryScripts::Script;

// Also passed to the script as ARGV[1], which builds its own keys from it, so both sides must use
// the same value.
const std::string Prefix = "tessik:rooms:";

// Always 16 digits, zero-padded: 255 becomes 00000000000000ff. The heartbeat script depends on
// this width, as it splits a pending entry into token (characters 1 to 16) and room key (from 17).
std::string Hex(std::uint64_t _value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, _value);
    return text;
}

std::string NewNodeId()
{
    std::random_device source;
    return Hex(std::uint64_t{source()} << 32 | source());
}

// A lobby is any bytes: its length first keeps "lobby + name" unambiguous.
std::string LobbyPart(const std::string& _lobby)
{
    return std::to_string(_lobby.size()) + ":" + _lobby;
}

// The script compares flags with the string '1', so they must be sent exactly like this.
const char* Flag(bool _value)
{
    return _value ? "1" : "0";
}

// Updates of a room that the same batch removes later (the place the first of two leavers gives
// back, mostly) are dropped: they would cost Redis calls, and offer random joins a room about to go.
void DropSuperseded(std::vector<DirectoryRequest>& _batch)
{
    using Kind = DirectoryRequest::Kind;
    if (std::none_of(_batch.begin(), _batch.end(),
                     [](const DirectoryRequest& _request) { return _request.kind == Kind::RemoveRoom; }))
        return;
    std::unordered_set<std::string> removedLater;
    std::vector<bool> superseded(_batch.size());
    // Walks backwards, so removedLater holds the rooms removed after position i. In [Release A,
    // Remove A] the release is dropped; in [Release A, Create A, Remove A] it stays, because
    // Create takes A out of the set again.
    for (std::size_t i = _batch.size(); i-- > 0;)
    {
        std::string room = LobbyPart(_batch[i].lobby) + _batch[i].name;
        switch (_batch[i].kind)
        {
        case Kind::RemoveRoom:
            removedLater.insert(std::move(room));
            break;
        case Kind::ReleaseSeat:
        case Kind::SetFlags:
            // A request with a peer is kept in any case, because somebody waits for its answer.
            superseded[i] = _batch[i].peer == 0 && removedLater.contains(room);
            break;
        case Kind::Create:
        case Kind::JoinOrCreate:
            removedLater.erase(room); // what came before was another room of that name
            break;
        default:
            break;
        }
    }
    // Closes the gaps in place and keeps the order. With only the first of three dropped, the
    // second moves to 0 and the third to 1; kept counts survivors only, as the left side of && is
    // tested first.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _batch.size(); ++i)
        if (!superseded[i] && kept++ != i)
            _batch[kept - 1] = std::move(_batch[i]);
    _batch.resize(kept);
}

// The view points into the reply and is valid only while that reply lives. Other reply types, nil
// among them, give an empty view.
std::string_view Text(const redisReply* _reply)
{
    if (_reply == nullptr || (_reply->type != REDIS_REPLY_STRING && _reply->type != REDIS_REPLY_STATUS))
        return {};
    return {_reply->str, _reply->len};
}

} // namespace

RedisDirectory::RedisDirectory(RedisDirectorySettings _settings)
    : settings(std::move(_settings)), nodeId(NewNodeId())
{
    // Runs on the caller's thread, before the directory's thread exists, so the two never use the
    // connection at once.
    if (Connect())
        Heartbeat();
    thread = std::thread([this] { Run(); });
}

RedisDirectory::~RedisDirectory()
{
    {
        // Set under the mutex so that Run cannot miss it between testing its condition and going
        // to sleep.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

bool RedisDirectory::Registered() const
{
    const std::lock_guard lock(mutex);
    return registered;
}

void RedisDirectory::Submit(DirectoryRequest _request)
{
    {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(_request));
    }
    wake.notify_one();
}

void RedisDirectory::SetAnswerSink(AnswerSink _sink)
{
    // Waits for a delivery in progress, so once this returns the former sink is not called again.
    // A sink must not call it from within itself: the mutex is not recursive.
    const std::lock_guard delivering(sinkMutex);
    sink = std::move(_sink);
}

bool RedisDirectory::Connect()
{
    connection = std::make_unique<RedisConnection>(settings.redis, settings.timeout);
    if (!connection->IsConnected())
    {
        std::fprintf(stderr, "tessik-rooms: cannot reach Redis at %s:%u: %s\n", settings.redis.host.c_str(),
                     static_cast<unsigned>(settings.redis.port), connection->Error().c_str());
        connection.reset();
        return false;
    }
    // SCRIPT LOAD answers with the script's hash, which EVALSHA then names instead of sending the
    // whole text. Redis loses its loaded scripts on a restart, so each new connection loads it
    // again.
    const auto reply = connection->Command({"SCRIPT", "LOAD", DirectoryScripts::Batch()});
    if (reply == nullptr || reply->type != REDIS_REPLY_STRING)
    {
        std::fprintf(stderr, "tessik-rooms: Redis refused the directory's script: %.*s\n",
                     reply == nullptr ? 0 : static_cast<int>(reply->len), reply == nullptr ? "" : reply->str);
        connection.reset();
        return false;
    }
    batchHash.assign(reply->str, reply->len);
    return true;
}

void RedisDirectory::Heartbeat()
{
    const Call heartbeat{Script::Heartbeat, {settings.advertise, std::to_string(settings.nodeTtl.count())}};
    const auto reply = connection->Command(BatchCommand(std::span(&heartbeat, 1)));
    const bool beat = reply != nullptr && reply->type == REDIS_REPLY_ARRAY;
    // No reply means the connection failed, so it is dropped and Run makes a new one on a later
    // beat. An error reply keeps the connection but leaves the node unregistered.
    if (reply == nullptr)
        connection.reset();
    const std::lock_guard lock(mutex);
    registered = beat;
}

void RedisDirectory::Run()
{
    // With the default of 10000 ms this is 3333 ms, so the node's key outlives a late or lost
    // beat.
    const auto beatInterval = settings.nodeTtl / 3;
    auto nextBeat = std::chrono::steady_clock::now() + beatInterval;
    std::vector<DirectoryRequest> batch;
    while (true)
    {
        {
            std::unique_lock lock(mutex);
            // Wakes for a request, for stopping or when the beat is due; in the last case the
            // batch may be empty.
            wake.wait_until(lock, nextBeat, [&] { return stopping || !queue.empty(); });
            if (stopping)
                break;
            // The batch is empty here, so the swap empties the queue, and the lock is released
            // before Redis is waited for.
            batch.swap(queue);
        }
        // Reconnecting is tied to the beat: in between, requests are refused at once instead of
        // each batch waiting out a connection timeout.
        if (connection == nullptr && std::chrono::steady_clock::now() >= nextBeat)
            Connect();
        if (std::chrono::steady_clock::now() >= nextBeat)
        {
            // Counted from now, after a possibly slow Connect. If that failed, the next try comes
            // after settings.timeout instead of a full interval.
            nextBeat = std::chrono::steady_clock::now() + (connection ? beatInterval : settings.timeout);
            if (connection)
                Heartbeat();
        }
        RunBatch(batch);
        batch.clear();
    }
    if (connection)
    {
        const Call leave{Script::Leave, {}};
        connection->Command(BatchCommand(std::span(&leave, 1)));
    }
}

void RedisDirectory::RunBatch(std::vector<DirectoryRequest>& _batch)
{
    if (_batch.empty())
        return;
    if (connection == nullptr)
    {
        for (DirectoryRequest& request : _batch)
            Deliver(DirectoryAnswer{std::move(request),
                                    DirectoryAnswer::Outcome::Refused,
                                    ReturnCode::DirectoryUnavailable,
                                    {},
                                    {}});
        return;
    }
    // Must come before the calls are built, since replies are matched to _batch by index.
    DropSuperseded(_batch);
    // One round trip for the whole batch, a script call per MaxCallsPerScript requests.
    std::vector<Call> calls;
    calls.reserve(_batch.size());
    for (const DirectoryRequest& request : _batch)
        calls.push_back(Command(request));
    const std::span all(calls);
    // 600 requests become three scripts of 256, 256 and 88 calls. Each script is atomic, but other
    // nodes' scripts may run between them.
    for (std::size_t first = 0; first < calls.size(); first += MaxCallsPerScript)
        connection->Append(
            BatchCommand(all.subspan(first, std::min(MaxCallsPerScript, calls.size() - first))));
    for (std::size_t first = 0; first < calls.size(); first += MaxCallsPerScript)
    {
        const auto reply = connection->Next();
        const std::size_t count = std::min(MaxCallsPerScript, calls.size() - first);
        // Replies can be matched by position only if there is one per call. Otherwise, as after a
        // script error or a lost connection, the whole chunk is answered with
        // DirectoryUnavailable, so every waiting peer still hears back.
        const bool whole = reply != nullptr && reply->type == REDIS_REPLY_ARRAY && reply->elements == count;
        if (reply != nullptr && reply->type == REDIS_REPLY_ERROR)
            std::fprintf(stderr, "tessik-rooms: directory script failed: %.*s\n",
                         static_cast<int>(reply->len), reply->str);
        for (std::size_t i = 0; i < count; ++i)
            Deliver(Answer(_batch[first + i], whole ? reply->element[i] : nullptr));
    }
    if (!connection->IsConnected())
        connection.reset();
}

std::vector<std::string> RedisDirectory::BatchCommand(std::span<const Call> _calls) const
{
    // The "0" says that no keys follow, so prefix and node id become ARGV[1] and ARGV[2], and the
    // calls start at ARGV[3].
    std::vector<std::string> command{"EVALSHA", batchHash, "0", Prefix, nodeId};
    for (const Call& call : _calls)
    {
        // Lua tables count from 1, so Release (value 5) is sent as 6: "6", "1", room. The argument
        // count tells the script where the next call begins.
        command.push_back(std::to_string(static_cast<int>(call.script) + 1));
        command.push_back(std::to_string(call.arguments.size()));
        command.insert(command.end(), call.arguments.begin(), call.arguments.end());
    }
    return command;
}

RedisDirectory::Call RedisDirectory::Command(const DirectoryRequest& _request) const
{
    using Kind = DirectoryRequest::Kind;
    const std::string lobby = LobbyPart(_request.lobby);
    // JoinRandom rebuilds this key inside the script from prefix, lobby and name, so the layout
    // must stay the same in both places. Lobby "eu" and name "duel" give
    // "tessik:rooms:room:2:euduel".
    const std::string room = Prefix + "room:" + lobby + _request.name;
    const std::string token = Hex(_request.token);
    const std::string lifetime = std::to_string(settings.joinTokenLifetime.count());
    const std::string max = std::to_string(_request.maxPlayers);
    // Wall-clock age: random joins take a node's oldest room.
    const std::string since = std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::system_clock::now().time_since_epoch())
                                                 .count());
    // Arguments are positional: their order must match the parameters of the Lua function for that
    // operation.
    switch (_request.kind)
    {
    case Kind::Create:
        return Call{
            Script::Create,
            {room, lobby, _request.name, max, Flag(_request.isOpen), Flag(_request.isVisible), since}};
    case Kind::Join:
        return Call{Script::Join, {room, lobby, token, _request.nickname, lifetime}};
    case Kind::JoinRandom:
        return Call{Script::JoinRandom,
                    {lobby, token, _request.nickname, lifetime, Flag(_request.thisNodeOnly)}};
    case Kind::JoinOrCreate:
        return Call{Script::JoinOrCreate,
                    {room, lobby, token, _request.nickname, lifetime, _request.name, max,
                     Flag(_request.isOpen), Flag(_request.isVisible), since}};
    case Kind::RedeemToken:
        return Call{Script::Redeem, {token, lobby, _request.nickname}};
    case Kind::ReleaseSeat:
        return Call{Script::Release, {room}};
    case Kind::SetFlags:
        return Call{Script::SetFlags, {room, Flag(_request.isOpen), Flag(_request.isVisible)}};
    case Kind::RemoveRoom:
        // The index member starts with the max players as a byte, so removing it needs the same
        // max the room was created with.
        return Call{Script::Remove, {room, lobby, _request.name, max}};
    }
    return {};
}

DirectoryAnswer RedisDirectory::Answer(const DirectoryRequest& _request, const redisReply* _reply) const
{
    // Starts as a refusal, so a missing or unknown reply needs no handling of its own.
    DirectoryAnswer answer{
        _request, DirectoryAnswer::Outcome::Refused, ReturnCode::DirectoryUnavailable, {}, {}};
    if (_reply == nullptr || _reply->type != REDIS_REPLY_ARRAY || _reply->elements == 0)
    {
        return answer;
    }
    const std::string_view status = Text(_reply->element[0]);
    const auto field = [&](std::size_t _index)
    { return _index < _reply->elements ? std::string(Text(_reply->element[_index])) : std::string(); };
    if (status == "refused" && _reply->elements > 1 && _reply->element[1]->type == REDIS_REPLY_INTEGER)
    {
        // The script's numbers are ReturnCode values: {'refused', 5} becomes the code with value
        // 5.
        answer.code = static_cast<ReturnCode>(_reply->element[1]->integer);
    }
    else if (status == "created")
    {
        answer.outcome = DirectoryAnswer::Outcome::Created;
        answer.code = ReturnCode::Ok;
        answer.name = field(1);
    }
    else if (status == "here")
    {
        answer.outcome = DirectoryAnswer::Outcome::JoinHere;
        answer.code = ReturnCode::Ok;
        answer.name = field(1);
    }
    else if (status == "redirect")
    {
        answer.outcome = DirectoryAnswer::Outcome::Redirect;
        answer.code = ReturnCode::Ok;
        answer.name = field(1);
        answer.address = field(2);
    }
    else if (status == "ok")
    {
        answer.code = ReturnCode::Ok;
    }
    return answer;
}

void RedisDirectory::Deliver(DirectoryAnswer _answer)
{
    if (_answer.request.peer == 0)
        return; // an update: nobody waits for it
    // Only sinkMutex is held here, not the queue's mutex, so a sink may call Submit.
    const std::lock_guard delivering(sinkMutex);
    if (sink)
        sink(std::move(_answer));
}

} // namespace Tessik::Rooms
