// tessik-rooms: the room service on TCP, on a few I/O threads (see services/rooms/server/README.md).
#include "services/rooms/server/TcpServer.h"
#include "services/rooms/server/UsableCores.h"

#include <asio.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>
#include <string_view>

namespace
{

void PrintUsage()
{
    std::fputs(
        "usage: tessik-rooms --port P [--host ADDRESS] [--region TEXT] [--app-id ID]... [--threads N]\n"
        "  --port P        TCP port to listen on (0 picks a free one and prints it)\n"
        "  --host ADDRESS  address to bind, 0.0.0.0 by default\n"
        "  --region TEXT   region reported to clients, \"local\" by default\n"
        "  --app-id ID     accept only this application id (repeatable; any by default)\n"
        "  --threads N     I/O threads, one per core it may use by default\n",
        stderr);
}

template <typename Number> bool ParseNumber(std::string_view _text, Number& _value)
{
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), _value);
    return error == std::errc{} && end == _text.data() + _text.size();
}

} // namespace

int main(int argc, char** argv)
{
    std::uint16_t port = 0;
    bool havePort = false;
    std::string host = "0.0.0.0";
    Tessik::Rooms::ServerConfig config;
    int threads = static_cast<int>(Tessik::Rooms::UsableCores());
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h")
        {
            PrintUsage();
            return 0;
        }
        if (i + 1 >= argc)
        {
            std::fprintf(stderr, "tessik-rooms: %s needs a value\n", argv[i]);
            PrintUsage();
            return 2;
        }
        const std::string_view value = argv[++i];
        if (option == "--port")
        {
            havePort = ParseNumber(value, port);
            if (!havePort)
            {
                std::fprintf(stderr, "tessik-rooms: not a port number: %s\n", argv[i]);
                return 2;
            }
        }
        else if (option == "--host")
            host = value;
        else if (option == "--region")
            config.region = value;
        else if (option == "--app-id")
            config.allowedAppIds.emplace_back(value);
        else if (option == "--threads")
        {
            if (!ParseNumber(value, threads) || threads < 1 || threads > 256)
            {
                std::fprintf(stderr, "tessik-rooms: --threads takes 1 to 256: %s\n", argv[i]);
                return 2;
            }
        }
        else
        {
            std::fprintf(stderr, "tessik-rooms: unknown option %s\n", argv[i - 1]);
            PrintUsage();
            return 2;
        }
    }
    if (!havePort)
    {
        PrintUsage();
        return 2;
    }

    // Blocked before the I/O threads exist, so they inherit it and only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try
    {
        Tessik::Rooms::TcpServer server({asio::ip::make_address(host), port}, std::move(config), threads);
        std::printf("tessik-rooms: listening on %s:%u with %d I/O threads\n", host.c_str(),
                    static_cast<unsigned>(server.Port()), threads);
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
        server.Join();
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tessik-rooms: cannot serve on %s:%u: %s\n", host.c_str(),
                     static_cast<unsigned>(port), error.what());
        return 1;
    }
    return 0;
}
