#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace Tessik::Backend
{

// A tessik-backend process on a free loopback port, for the tests that kill or stop it and the
// benchmarks that pin it to one core.
class ServerProcess
{
public:
    // tessik-backend on _database, 8 threads.
    ServerProcess(const std::string& _binary, const std::string& _database);
    // Any server that names its port as tessik-backend does, kept on _cpus (all when empty).
    ServerProcess(const std::string& _binary, const std::vector<std::string>& _arguments,
                  const std::vector<int>& _cpus);
    ~ServerProcess();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }
    int Port() const { return port; }
    // CPU time the process has used so far, in seconds (user and system, all threads).
    double CpuSeconds() const;
    void KillHard();
    // SIGTERM, then the exit status.
    int Stop();

private:
    pid_t pid = -1;
    int output = -1; // the server's stderr, kept open so its last lines never meet a closed pipe
    int port = 0;
};

} // namespace Tessik::Backend
