// tessik-rooms: the room service on TCP. One io_context thread runs every room (see
// services/rooms/server/README.md for how it scales).
#include "services/rooms/server/TcpServer.h"

#include <asio.hpp>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace
{

void PrintUsage()
{
    std::fputs("usage: tessik-rooms --port P [--host ADDRESS] [--region TEXT] [--app-id ID]...\n"
               "  --port P        TCP port to listen on (0 picks a free one and prints it)\n"
               "  --host ADDRESS  address to bind, 0.0.0.0 by default\n"
               "  --region TEXT   region reported to clients, \"local\" by default\n"
               "  --app-id ID     accept only this application id (repeatable; any by default)\n",
               stderr);
}

bool ParsePort(std::string_view _text, std::uint16_t& _port)
{
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), _port);
    return error == std::errc{} && end == _text.data() + _text.size();
}

} // namespace

int main(int argc, char** argv)
{
    std::uint16_t port = 0;
    bool havePort = false;
    std::string host = "0.0.0.0";
    Rooms::ServerConfig config;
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
            havePort = ParsePort(value, port);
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

    try
    {
        asio::io_context io(1);
        Rooms::TcpServer server(io, {asio::ip::make_address(host), port}, std::move(config));
        asio::signal_set signals(io, SIGINT, SIGTERM);
        signals.async_wait([&server](const asio::error_code&, int) { server.Stop(); });
        std::printf("tessik-rooms: listening on %s:%u\n", host.c_str(), static_cast<unsigned>(server.Port()));
        std::fflush(stdout);
        io.run();
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "tessik-rooms: %s\n", error.what());
        return 1;
    }
    return 0;
}
