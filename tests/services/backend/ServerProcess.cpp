/*
 * Starts the backend binary as a child process, learns its port from its stderr and ends it by
 * signal. The constructor returns only after the port line has been read, so Address() can be used
 * at once. KillHard and Stop both reap the child and set pid to -1, which tells the destructor
 * that no child is left to kill.
 */
#include "ServerProcess.h"

#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Tessik::Backend
{

ServerProcess::ServerProcess(const std::string& _database)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error("pipe failed");
    pid = fork();
    if (pid == 0)
    {
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        execl(TESSIK_BACKEND_BINARY, "tessik-backend", "--port", "0", "--db", _database.c_str(), nullptr);
        _exit(127);
    }
    // While the parent held this end open, read would not report end of file after the child's
    // death.
    close(pipeEnds[1]);
    output = pipeEnds[0];

    // The server names its port on its first line: "tessik-backend: serving on http://127.0.0.1:PORT".
    std::string line;
    const std::string marker = "serving on http://127.0.0.1:";
    // Looks for the newline after the marker, so a port cut off between two reads is not parsed
    // early.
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace Tessik::Backend
