// tessik-rooms: the room service on TCP, on a few I/O threads (see services/rooms/server/README.md).
#include "apps/command-line/CommandLine.h"
#include "services/rooms/server/TcpServer.h"
#include "services/rooms/server/UsableCores.h"

#include <asio.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{

template <typename Number> Number ParseNumber(std::string_view _text, Number _min, Number _max)
{
    Number value{};
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc{} || end != _text.data() + _text.size() || value < _min || value > _max)
        throw std::invalid_argument("takes " + std::to_string(_min) + " to " + std::to_string(_max) +
                                    ", not '" + std::string(_text) + "'");
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::uint16_t> port;
    std::string host = "0.0.0.0";
    Tessik::Rooms::ServerConfig config;
    int threads = static_cast<int>(Tessik::Rooms::UsableCores());

    Tessik::CommandLine commandLine("tessik-rooms", "--port P [options]");
    commandLine.AddValue("--port", "P", "TCP port to listen on (0 picks a free one and prints it)",
                         [&](std::string_view _value)
                         { port = ParseNumber<std::uint16_t>(_value, 0, 65535); });
    commandLine.AddValue("--host", "ADDRESS", "address to bind, 0.0.0.0 by default",
                         [&](std::string_view _value) { host = _value; });
    commandLine.AddValue("--region", "TEXT", "region reported to clients, \"local\" by default",
                         [&](std::string_view _value) { config.region = _value; });
    commandLine.AddValue("--app-id", "ID", "accept only this application id (repeatable; any by default)",
                         [&](std::string_view _value) { config.allowedAppIds.emplace_back(_value); });
    commandLine.AddValue("--threads", "N", "I/O threads, one per core it may use by default",
                         [&](std::string_view _value) { threads = ParseNumber(_value, 1, 256); });
    if (auto exitCode = commandLine.Run(argc, argv))
        return *exitCode;
    if (!port)
        return commandLine.Reject("--port is required (try --help)");

    // Blocked before the I/O threads exist, so they inherit it and only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try
    {
        Tessik::Rooms::TcpServer server({asio::ip::make_address(host), *port}, std::move(config), threads);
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
                     static_cast<unsigned>(*port), error.what());
        return 1;
    }
    return 0;
}
