#pragma once

#include <string>
#include <sys/types.h>

namespace Tessik::Backend
{

// A tessik-backend process on a free loopback port, for the tests that kill or stop it.
class ServerProcess
{
public:
    explicit ServerProcess(const std::string& _database);
    ~ServerProcess();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    void KillHard();
    // SIGTERM, then the exit status.
    int Stop();

private:
    pid_t pid = -1;
    int output = -1; // the server's stderr, kept open so its last lines never meet a closed pipe
    int port = 0;
};

} // namespace Tessik::Backend
