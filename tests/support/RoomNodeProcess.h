#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tessik::Testing
{

// One tessik-rooms process on a free loopback port: alone, or a node of the directory on the Redis
// at `_redisUrl`, advertising its loopback address. Started when constructed (it then accepts
// connections), stopped with SIGTERM at destruction unless killed before.
class RoomNodeProcess
{
public:
    struct Options
    {
        std::string redisUrl; // empty: the node works alone
        int nodeTtlMs = 1000;
        int threads = 2;
        std::vector<int> cores; // the CPUs it may run on; empty: any
    };

    RoomNodeProcess(const std::string& _binary, const Options& _options);
    ~RoomNodeProcess();
    RoomNodeProcess(const RoomNodeProcess&) = delete;
    RoomNodeProcess& operator=(const RoomNodeProcess&) = delete;

    bool Running() const { return running; }
    std::uint16_t Port() const { return port; }
    pid_t Pid() const { return pid; }
    // Whether it ended by itself (crashed, or refused to start).
    bool Exited();
    // kill -9: no goodbye to its clients, no word to the directory.
    void Kill();

private:
    std::uint16_t port = 0;
    pid_t pid = -1;
    bool running = false;
};

} // namespace Tessik::Testing
