#include "services/rooms/directory/RedisConnection.h"

#include <charconv>
#include <hiredis/hiredis.h>
#include <stdexcept>
#include <sys/time.h>

namespace Tessik::Rooms
{

RedisEndpoint RedisEndpoint::Parse(std::string_view _url)
{
    constexpr std::string_view scheme = "redis://";
    if (!_url.starts_with(scheme))
        throw std::invalid_argument("takes redis://HOST:PORT, not '" + std::string(_url) + "'");
    std::string_view rest = _url.substr(scheme.size());
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    RedisEndpoint endpoint;
    const auto colon = rest.rfind(':');
    endpoint.host = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos)
    {
        const std::string_view port = rest.substr(colon + 1);
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), endpoint.port);
        // from_chars reports 70000 as out of range for 16 bits and stops early on "63x"; an empty
        // port is an error too.
        if (error != std::errc{} || end != port.data() + port.size() || endpoint.port == 0)
            throw std::invalid_argument("bad port in '" + std::string(_url) + "'");
    }
    if (endpoint.host.empty())
        throw std::invalid_argument("no host in '" + std::string(_url) + "'");
    return endpoint;
}

void RedisConnection::ReplyDeleter::operator()(redisReply* _reply) const
{
    freeReplyObject(_reply);
}

RedisConnection::RedisConnection(const RedisEndpoint& _endpoint, std::chrono::milliseconds _timeout)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(_timeout).count();
    // timeval wants whole seconds and the remainder apart: 2500 ms is 2500000 microseconds, so 2
    // and 500000.
    const timeval timeout{static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
    context = redisConnectWithTimeout(_endpoint.host.c_str(), _endpoint.port, timeout);
    if (context != nullptr && context->err == 0)
    {
        // Every reply must come within the same time: a hung server must not hang the directory.
        redisSetTimeout(context, timeout);
    }
}

RedisConnection::~RedisConnection()
{
    if (context != nullptr)
        redisFree(context);
}

bool RedisConnection::IsConnected() const
{
    return context != nullptr && context->err == 0;
}

std::string RedisConnection::Error() const
{
    return context == nullptr ? "out of memory" : context->errstr;
}

void RedisConnection::Append(const std::vector<std::string>& _arguments)
{
    std::vector<const char*> pointers;
    std::vector<std::size_t> lengths;
    pointers.reserve(_arguments.size());
    lengths.reserve(_arguments.size());
    for (const std::string& argument : _arguments)
    {
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    // hiredis formats the command into its own buffer here, so the pointers need to last only for
    // this call. The context must not be null.
    redisAppendCommandArgv(context, static_cast<int>(_arguments.size()), pointers.data(), lengths.data());
}

RedisConnection::Reply RedisConnection::Next()
{
    void* reply = nullptr;
    if (!IsConnected() || redisGetReply(context, &reply) != REDIS_OK)
        return nullptr;
    return Reply(static_cast<redisReply*>(reply));
}

RedisConnection::Reply RedisConnection::Command(const std::vector<std::string>& _arguments)
{
    // Expects no unread replies: with one pending, Next would return that one instead of this
    // command's.
    Append(_arguments);
    return Next();
}

} // namespace Tessik::Rooms
