#include "tests/support/RoomNodeProcess.h"

#include "tests/support/RedisServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Tessik::Testing
{

namespace
{

bool Accepts(std::uint16_t _port)
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(_port);
    bool connected = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // Before the node listens, a connect whose ephemeral port is the node's own meets itself (a TCP
    // simultaneous open) and succeeds: that is no node accepting.
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (connected && ::getsockname(probe, reinterpret_cast<sockaddr*>(&local), &length) == 0)
        connected = local.sin_port != address.sin_port;
    ::close(probe);
    return connected;
}

} // namespace

RoomNodeProcess::RoomNodeProcess(const std::string& _binary, const Options& _options)
    : port(FreeLoopbackPort())
{
    const std::string portText = std::to_string(port);
    std::vector<std::string> arguments{
        _binary, "--port", portText, "--host", "127.0.0.1", "--threads", std::to_string(_options.threads)};
    if (!_options.redisUrl.empty())
    {
        arguments.insert(arguments.end(),
                         {"--redis", _options.redisUrl, "--advertise", "127.0.0.1:" + portText, "--node-ttl",
                          std::to_string(_options.nodeTtlMs)});
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0)
    {
        if (!_options.cores.empty())
        {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int core : _options.cores)
                CPU_SET(core, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
        // Its banner is of no use to a test. Only async-signal-safe calls between fork and exec.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    for (int attempt = 0; attempt < 400 && !running; ++attempt)
    {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
        {
            pid = -1;
            return;
        }
        running = Accepts(port);
        if (!running)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

RoomNodeProcess::~RoomNodeProcess()
{
    if (pid > 0)
    {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

bool RoomNodeProcess::Exited()
{
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == pid)
    {
        pid = -1;
        running = false;
    }
    return pid <= 0;
}

void RoomNodeProcess::Kill()
{
    if (pid > 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    running = false;
}

} // namespace Tessik::Testing
