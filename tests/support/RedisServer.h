#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace Tessik::Testing
{

// A port on 127.0.0.1 that was free a moment ago (the system's pick for a socket bound to port 0).
std::uint16_t FreeLoopbackPort();

// A throw-away redis-server on a free loopback port, without persistence, killed at destruction.
class RedisServer
{
public:
    RedisServer();
    ~RedisServer();
    RedisServer(const RedisServer&) = delete;
    RedisServer& operator=(const RedisServer&) = delete;

    // Whether redis-server is on the PATH: its tests and benchmarks skip themselves otherwise.
    static bool Installed();

    // Answers PING: started within a few seconds.
    bool Running() const { return running; }
    std::uint16_t Port() const { return port; }
    pid_t Pid() const { return pid; }
    std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port); }

private:
    std::uint16_t port = 0;
    pid_t pid = -1;
    bool running = false;
};

} // namespace Tessik::Testing
