// tessik-rooms: the room service on TCP, on a few I/O threads (see services/rooms/server/README.md).
#include "apps/command-line/CommandLine.h"
#include "services/rooms/directory/RedisDirectory.h"
#include "services/rooms/server/TcpServer.h"
#include "services/rooms/server/UsableCores.h"

#include <asio.hpp>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{

// Number sets the parsing limits as well as the result type: for std::uint16_t, "70000" is
// reported as out of range by from_chars and can't wrap to 4464, and "-1" is refused because
// unsigned types take no minus sign. Trailing characters fail the end check.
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
    // Optional because 0 is a valid request, so a missing --port needs a state of its own.
    std::optional<std::uint16_t> port;
    std::string host = "0.0.0.0";
    Tessik::Rooms::ServerConfig config;
    int threads = static_cast<int>(Tessik::Rooms::UsableCores());
    std::optional<Tessik::Rooms::RedisDirectorySettings> directorySettings;
    std::optional<std::string> advertise;
    // Kept apart from directorySettings because --node-ttl may come before --redis, which creates
    // those settings afresh. Without --redis the value has no effect.
    std::chrono::milliseconds nodeTtl{10000};

    Tessik::CommandLine commandLine("tessik-rooms", "--port P [options]");
    commandLine.AddValue("--port", "P", "TCP port to listen on (0 picks a free one and prints it)",
                         [&](std::string_view _value)
                         { port = ParseNumber<std::uint16_t>(_value, 0, 65535); });
    commandLine.AddValue("--host", "ADDRESS", "address to bind, 0.0.0.0 by default",
                         [&](std::string_view _value) { host = _value; });
    commandLine.AddValue("--region", "TEXT", "region reported to clients, \"local\" by default",
                         [&](std::string_view _value) { config.region = _value; });
    // Each use appends one id, whereas repeating --host or --region replaces the earlier value.
    commandLine.AddValue("--app-id", "ID", "accept only this application id (repeatable; any by default)",
                         [&](std::string_view _value) { config.allowedAppIds.emplace_back(_value); });
    commandLine.AddValue("--threads", "N", "I/O threads, one per core it may use by default",
                         [&](std::string_view _value) { threads = ParseNumber(_value, 1, 256); });
    commandLine.AddValue("--redis", "redis://HOST:PORT",
                         "join the nodes that share this Redis as their room directory",
                         [&](std::string_view _value)
                         {
                             // The settings must exist before their redis member can be assigned;
                             // a second --redis starts again from fresh ones.
                             directorySettings.emplace();
                             directorySettings->redis = Tessik::Rooms::RedisEndpoint::Parse(_value);
                         });
    commandLine.AddValue("--advertise", "HOST:PORT", "with --redis: where clients reach this node",
                         [&](std::string_view _value)
                         {
                             // Redirected clients connect here: a bad port would fail every redirect.
                             const auto colon = _value.rfind(':');
                             // The last colon separates the port, so a host may contain colons
                             // itself: "[::1]:7000" splits into "[::1]" and "7000". A colon in
                             // first place means that the host is empty.
                             if (colon == std::string_view::npos || colon == 0)
                                 throw std::invalid_argument("takes HOST:PORT, not '" + std::string(_value) +
                                                             "'");
                             // Called only for its check; the number is dropped and the full text
                             // is kept. The minimum is 1 because nobody can connect to port 0.
                             ParseNumber<std::uint16_t>(_value.substr(colon + 1), 1, 65535);
                             advertise = _value;
                         });
    commandLine.AddValue("--node-ttl", "MS",
                         "with --redis: a node silent this long is dead and its rooms leave (10000)",
                         [&](std::string_view _value)
                         { nodeTtl = std::chrono::milliseconds{ParseNumber(_value, 300, 600000)}; });
    if (auto exitCode = commandLine.Run(argc, argv))
        return *exitCode;
    // Comes after Run so that --help needs no port. From here on, *port can be read, including in
    // the error handler at the end.
    if (!port)
        return commandLine.Reject("--port is required (try --help)");
    // True when exactly one of the two was given; both or neither is accepted.
    if (directorySettings.has_value() != advertise.has_value())
        return commandLine.Reject("--redis and --advertise go together (try --help)");

    // Blocked before the I/O threads exist, so they inherit it and only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try
    {
        // Before the server, which it outlives: the server's last goodbyes still update it.
        std::unique_ptr<Tessik::Rooms::RedisDirectory> directory;
        // Without --redis the directory stays null, and the server receives a null pointer.
        if (directorySettings)
        {
            // Joined only now, as the options may have come in any order. The settings are moved
            // away two lines down and must not be read after that.
            directorySettings->advertise = *advertise;
            directorySettings->nodeTtl = nodeTtl;
            directory = std::make_unique<Tessik::Rooms::RedisDirectory>(std::move(*directorySettings));
            if (!directory->Registered())
                throw std::runtime_error("the room directory on Redis cannot be reached");
        }
        // make_address takes numeric addresses only: a name such as "localhost" throws and ends in
        // the handler below with exit code 1. The server gets a plain pointer to the directory,
        // which stays owned here.
        Tessik::Rooms::TcpServer server({asio::ip::make_address(host), *port}, std::move(config), threads,
                                        directory.get());
        // Prints the server's own port, which differs from *port when 0 was asked for.
        std::printf("tessik-rooms: listening on %s:%u with %d I/O threads%s%s\n", host.c_str(),
                    static_cast<unsigned>(server.Port()), threads, directory ? ", node " : "",
                    directory ? directory->NodeId().c_str() : "");
        // Output to a pipe or file is buffered in blocks, so a program waiting for this line might
        // not see it until exit without the flush.
        std::fflush(stdout);
        int signal = 0;
        // The main thread sleeps here while the I/O threads serve. Either signal leads to the same
        // shutdown, so its number isn't looked at.
        sigwait(&stopSignals, &signal);
        server.Stop();
        server.Join();
    }
    catch (const std::exception& error)
    {
        // Shows the address and port as requested, since the server may not exist when this runs.
        std::fprintf(stderr, "tessik-rooms: cannot serve on %s:%u: %s\n", host.c_str(),
                     static_cast<unsigned>(*port), error.what());
        return 1;
    }
    return 0;
}
