#include "services/rooms/directory/RedisDirectory.h"

#include <cinttypes>
#include <cstdio>
#include <hiredis/hiredis.h>
#include <random>

namespace Tessik::Rooms
{

namespace
{

using DirectoryScripts::Script;

const std::string Prefix = "tessik:rooms:";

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

const char* Flag(bool _value)
{
    return _value ? "1" : "0";
}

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
    if (Connect())
        Heartbeat();
    thread = std::thread([this] { Run(); });
}

RedisDirectory::~RedisDirectory()
{
    {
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
    for (int i = 0; i < DirectoryScripts::ScriptCount; ++i)
    {
        const auto reply =
            connection->Command({"SCRIPT", "LOAD", DirectoryScripts::Body(static_cast<Script>(i))});
        if (reply == nullptr || reply->type != REDIS_REPLY_STRING)
        {
            std::fprintf(stderr, "tessik-rooms: Redis refused the directory's scripts: %.*s\n",
                         reply == nullptr ? 0 : static_cast<int>(reply->len),
                         reply == nullptr ? "" : reply->str);
            connection.reset();
            return false;
        }
        hashes[static_cast<std::size_t>(i)] = std::string(reply->str, reply->len);
    }
    return true;
}

void RedisDirectory::Heartbeat()
{
    const auto reply =
        connection->Command(Eval(Script::Heartbeat, {Prefix + "node:" + nodeId},
                                 {settings.advertise, std::to_string(settings.nodeTtl.count())}));
    const bool beat = reply != nullptr && reply->type == REDIS_REPLY_ARRAY;
    if (reply == nullptr)
        connection.reset();
    const std::lock_guard lock(mutex);
    registered = beat;
}

void RedisDirectory::Run()
{
    const auto beatInterval = settings.nodeTtl / 3;
    auto nextBeat = std::chrono::steady_clock::now() + beatInterval;
    std::vector<DirectoryRequest> batch;
    while (true)
    {
        {
            std::unique_lock lock(mutex);
            wake.wait_until(lock, nextBeat, [&] { return stopping || !queue.empty(); });
            if (stopping)
                break;
            batch.swap(queue);
        }
        if (connection == nullptr && std::chrono::steady_clock::now() >= nextBeat)
            Connect();
        if (std::chrono::steady_clock::now() >= nextBeat)
        {
            nextBeat = std::chrono::steady_clock::now() + (connection ? beatInterval : settings.timeout);
            if (connection)
                Heartbeat();
        }
        RunBatch(batch);
        batch.clear();
    }
    if (connection)
        connection->Command(Eval(Script::Leave, {Prefix + "node:" + nodeId}, {}));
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
    // One round trip for the whole batch.
    for (const DirectoryRequest& request : _batch)
        connection->Append(Command(request));
    for (DirectoryRequest& request : _batch)
    {
        const auto reply = connection->Next();
        Deliver(Answer(request, reply.get()));
    }
    if (!connection->IsConnected())
        connection.reset();
}

std::vector<std::string> RedisDirectory::Eval(Script _script, std::vector<std::string> _keys,
                                              std::vector<std::string> _arguments) const
{
    std::vector<std::string> command{"EVALSHA", hashes[static_cast<std::size_t>(_script)],
                                     std::to_string(_keys.size())};
    for (std::string& key : _keys)
        command.push_back(std::move(key));
    command.push_back(Prefix);
    command.push_back(nodeId);
    for (std::string& argument : _arguments)
        command.push_back(std::move(argument));
    return command;
}

std::string RedisDirectory::RoomKey(const std::string& _lobby, const std::string& _name) const
{
    return Prefix + "room:" + LobbyPart(_lobby) + _name;
}

std::string RedisDirectory::JoinableKey(const std::string& _lobby) const
{
    return Prefix + "joinable:" + LobbyPart(_lobby);
}

std::string RedisDirectory::JoinableHereKey(const std::string& _lobby) const
{
    return Prefix + "joinable-on:" + nodeId + ":" + LobbyPart(_lobby);
}

std::vector<std::string> RedisDirectory::Command(const DirectoryRequest& _request) const
{
    using Kind = DirectoryRequest::Kind;
    const std::string room = RoomKey(_request.lobby, _request.name);
    const std::string token = Hex(_request.token);
    const std::string lifetime = std::to_string(settings.joinTokenLifetime.count());
    const std::string max = std::to_string(_request.maxPlayers);
    switch (_request.kind)
    {
    case Kind::Create:
        return Eval(Script::Create, {room, JoinableKey(_request.lobby), JoinableHereKey(_request.lobby)},
                    {_request.name, max, Flag(_request.isOpen), Flag(_request.isVisible)});
    case Kind::Join:
        return Eval(Script::Join, {room}, {token, _request.nickname, _request.lobby, lifetime});
    case Kind::JoinRandom:
        return Eval(Script::JoinRandom, {JoinableHereKey(_request.lobby), JoinableKey(_request.lobby)},
                    {token, _request.nickname, _request.lobby, lifetime, RoomKey(_request.lobby, "")});
    case Kind::JoinOrCreate:
        return Eval(Script::JoinOrCreate,
                    {room, JoinableKey(_request.lobby), JoinableHereKey(_request.lobby)},
                    {token, _request.nickname, _request.lobby, lifetime, _request.name, max,
                     Flag(_request.isOpen), Flag(_request.isVisible)});
    case Kind::RedeemToken:
        return Eval(Script::Redeem, {Prefix + "token:" + token}, {token, _request.lobby, _request.nickname});
    case Kind::ReleaseSeat:
        return Eval(Script::Release, {room}, {});
    case Kind::SetFlags:
        return Eval(Script::SetFlags, {room}, {Flag(_request.isOpen), Flag(_request.isVisible)});
    case Kind::RemoveRoom:
        return Eval(Script::Remove, {room}, {});
    }
    return {};
}

DirectoryAnswer RedisDirectory::Answer(const DirectoryRequest& _request, const redisReply* _reply) const
{
    DirectoryAnswer answer{
        _request, DirectoryAnswer::Outcome::Refused, ReturnCode::DirectoryUnavailable, {}, {}};
    if (_reply == nullptr || _reply->type != REDIS_REPLY_ARRAY || _reply->elements == 0)
    {
        if (_reply != nullptr && _reply->type == REDIS_REPLY_ERROR)
            std::fprintf(stderr, "tessik-rooms: directory script failed: %.*s\n",
                         static_cast<int>(_reply->len), _reply->str);
        return answer;
    }
    const std::string_view status = Text(_reply->element[0]);
    const auto field = [&](std::size_t _index)
    { return _index < _reply->elements ? std::string(Text(_reply->element[_index])) : std::string(); };
    if (status == "refused" && _reply->elements > 1 && _reply->element[1]->type == REDIS_REPLY_INTEGER)
    {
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
    const std::lock_guard delivering(sinkMutex);
    if (sink)
        sink(std::move(_answer));
}

} // namespace Tessik::Rooms
