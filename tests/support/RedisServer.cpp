#include "tests/support/RedisServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Tessik::Testing
{

std::uint16_t FreeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

bool RedisServer::Installed()
{
    return std::system("command -v redis-server > /dev/null 2>&1") == 0;
}

RedisServer::RedisServer() : port(FreeLoopbackPort())
{
    const std::string portText = std::to_string(port);
    pid = fork();
    if (pid == 0)
    {
        // Its start-up banner is of no use to a test.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execlp("redis-server", "redis-server", "--port", portText.c_str(), "--bind", "127.0.0.1", "--save",
               "", "--appendonly", "no", "--loglevel", "warning", nullptr);
        _exit(127);
    }
    for (int attempt = 0; attempt < 200 && !running; ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        redisContext* context = redisConnect("127.0.0.1", port);
        if (context != nullptr && context->err == 0)
        {
            auto* reply = static_cast<redisReply*>(redisCommand(context, "PING"));
            running = reply != nullptr && reply->type == REDIS_REPLY_STATUS;
            freeReplyObject(reply);
        }
        if (context != nullptr)
            redisFree(context);
    }
}

RedisServer::~RedisServer()
{
    if (pid > 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace Tessik::Testing
