#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct redisContext;
struct redisReply;

namespace Tessik::Rooms
{

// Where a Redis server listens, from "redis://HOST:PORT" (the port defaults to 6379).
struct RedisEndpoint
{
    std::string host;
    std::uint16_t port = 6379;

    // Throws std::invalid_argument for anything else.
    static RedisEndpoint Parse(std::string_view _url);
};

// One blocking connection to Redis (hiredis), for one thread. Commands are sent as argument
// vectors, so keys and values may hold any bytes. Pipelined: Append several, then read each reply
// in order with Next.
class RedisConnection
{
public:
    struct ReplyDeleter
    {
        void operator()(redisReply* _reply) const;
    };
    using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

    // Fails quietly: IsConnected says whether it worked, Error why not.
    RedisConnection(const RedisEndpoint& _endpoint, std::chrono::milliseconds _timeout);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    bool IsConnected() const;
    std::string Error() const;

    void Append(const std::vector<std::string>& _arguments);
    // Null once the connection has failed; a Redis error is a reply of type REDIS_REPLY_ERROR.
    Reply Next();
    Reply Command(const std::vector<std::string>& _arguments);

private:
    redisContext* context = nullptr;
};

} // namespace Tessik::Rooms
