/*
 * Starts a server binary as a child process, learns its port from what it prints on stderr, and
 * ends it by SIGKILL or SIGTERM. The constructor returns only once the port is known, so callers
 * can connect at once. Both ways of ending reap the child and reset pid, which tells the
 * destructor whether a process is left to kill.
 */
#include "ServerProcess.h"

#include "tests/support/ProcessCpu.h"

#include <csignal>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Tessik::Backend
{

ServerProcess::ServerProcess(const std::string& _binary, const std::string& _database)
    : ServerProcess(_binary, {"--port", "0", "--threads", "8", "--db", _database}, {})
{
}

ServerProcess::ServerProcess(const std::string& _binary, const std::vector<std::string>& _arguments,
                             const std::vector<int>& _cpus)
{
    // The pointers borrow from the caller's strings, which outlive the exec. The list is built
    // before the fork and ends in the null that execv requires.
    std::vector<char*> argv{const_cast<char*>(_binary.c_str())};
    for (const auto& argument : _arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid == 0)
    {
        if (!_cpus.empty())
        {
            cpu_set_t cpus;
            CPU_ZERO(&cpus);
            for (const int cpu : _cpus)
                CPU_SET(cpu, &cpus);
            // The affinity is set before execv, which preserves it, so all the server's threads
            // inherit it.
            sched_setaffinity(0, sizeof cpus, &cpus);
        }
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        execv(_binary.c_str(), argv.data());
        // Reached only if execv fails; _exit skips the exit handlers copied from the parent.
        _exit(127);
    }
    // With the parent's write end closed, read reports end of file once the child is gone.
    close(pipeEnds[1]);
    output = pipeEnds[0];

    // The server names its port on its first line: "tessik-backend: serving on http://127.0.0.1:PORT".
    std::string line;
    const std::string marker = "serving on http://127.0.0.1:";
    // Reads may split the line anywhere, so the loop waits for a newline after the marker;
    // otherwise half a port number could be parsed.
    while (line.find('\n', line.find(marker) == std::string::npos ? line.size() : line.find(marker)) ==
           std::string::npos)
    {
        pollfd ready{output, POLLIN, 0};
        char buffer[256];
        if (poll(&ready, 1, 10'000) <= 0)
            throw std::runtime_error("tessik-backend did not start: " + line);
        const ssize_t got = read(output, buffer, sizeof buffer);
        if (got <= 0)
            throw std::runtime_error("tessik-backend exited: " + line);
        line.append(buffer, static_cast<std::size_t>(got));
    }
    port = std::stoi(line.substr(line.find(marker) + marker.size()));
}

ServerProcess::~ServerProcess()
{
    if (pid > 0)
        KillHard();
    close(output);
}

double ServerProcess::CpuSeconds() const
{
    return Testing::ProcessCpuSeconds(pid);
}

void ServerProcess::KillHard()
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

int ServerProcess::Stop()
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    // Death by a signal maps to 128 plus its number, so SIGKILL gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace Tessik::Backend
