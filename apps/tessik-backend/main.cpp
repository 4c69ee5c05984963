// tessik-backend: the account backend's HTTP server.
//   tessik-backend --port P --db sqlite:FILE | postgres://... [--host H] [--threads N] [--titles FILE]

#include "apps/command-line/CommandLine.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/server/HttpServer.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

using namespace Tessik::Backend;

namespace
{

// What the command line fills in. An empty database means that --db is missing, which ends the
// program; an empty titles means that no catalogue file is loaded.
struct Options
{
    HttpServerSettings server;
    std::string database;
    std::string titles;
};

void Log(const std::string& _line)
{
    // One call writes the whole line, so lines logged from different threads don't mix on stderr.
    std::fprintf(stderr, "tessik-backend: %s\n", _line.c_str());
}

// Accepts the text only if all of it is a number within the range: "80a" stops from_chars early
// and is refused, as are empty text and values that overflow int.
int ParseInt(std::string_view _text, int _min, int _max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc{} || end != _text.data() + _text.size() || value < _min || value > _max)
        throw std::invalid_argument("needs a number from " + std::to_string(_min) + " to " +
                                    std::to_string(_max));
    return value;
}

// Applied below to any database that doesn't start with "sqlite:".
constexpr int postgresThreadsPerCpu = 16;

} // namespace

int main(int argc, char** argv)
{
    Options options;
    Tessik::CommandLine commandLine("tessik-backend", "--db sqlite:FILE|postgres://... [options]");
    commandLine.AddValue("--port", "P", "TCP port to listen on, 8080 by default (0 picks a free one)",
                         [&](std::string_view _value) { options.server.port = ParseInt(_value, 0, 65535); });
    commandLine.AddValue("--db", "URL", "the storage: sqlite:FILE or postgres://...",
                         [&](std::string_view _value) { options.database = _value; });
    commandLine.AddValue("--host", "ADDRESS", "address to bind, 127.0.0.1 by default",
                         [&](std::string_view _value) { options.server.host = _value; });
    commandLine.AddValue(
        "--threads", "N",
        "threads serving requests; by default one per CPU it may run on, sixteen on PostgreSQL",
        [&](std::string_view _value) { options.server.threads = ParseInt(_value, 1, 1024); });
    commandLine.AddValue("--max-connections-per-address", "N",
                         "open connections one client address may hold, 256 by default; 0: no cap (behind a "
                         "load balancer)",
                         [&](std::string_view _value)
                         { options.server.maxConnectionsPerAddress = ParseInt(_value, 0, 1'000'000); });
    commandLine.AddValue("--titles", "FILE", "serve only the titles in this catalogue",
                         [&](std::string_view _value) { options.titles = _value; });
    if (auto exitCode = commandLine.Run(argc, argv))
        return *exitCode;
    // Checked after Run, so --help and --version work without --db.
    if (options.database.empty())
        return commandLine.Reject("--db is required (try --help)");

    // Signals are taken by one thread with sigwait, so stopping never runs inside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Done before this function starts a thread, because new threads inherit the mask. A thread
    // with these signals unblocked could receive one and end the process by the default action.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try
    {
        BackendSettings settings;
        settings.log = Log;
        if (!options.titles.empty())
            settings.titles = TitleCatalog::FromFile(options.titles);
        // Declared before the server built on it, so it is destroyed after the server.
        BackendService service(Storage::Open(options.database), std::move(settings));
        // A request on PostgreSQL holds its thread for every round trip, and concurrent sign-ins share
        // one statement only while their threads wait together: more threads keep the CPUs busy.
        if (!options.database.starts_with("sqlite:"))
            options.server.threadsPerCpu = postgresThreadsPerCpu;
        HttpServer server(service, options.server, Log);
        // With --port 0 the number is known only once the socket is bound, so the log line below
        // prints this result and not the option.
        const int port = server.Bind();
        // Lets the stopper thread finish when Run returns without a signal having arrived.
        std::atomic<bool> serving{true};
        std::thread stopper(
            [&]
            {
                // Waits 200 ms at a time. On a time-out sigtimedwait returns -1 and the loop looks
                // at serving again, so the join below is held up by about 0.2 seconds at most.
                const timespec poll{0, 200'000'000};
                while (serving)
                    if (sigtimedwait(&signals, nullptr, &poll) > 0)
                    {
                        Log("stopping");
                        // Called from the stopper thread, since the main thread is busy inside
                        // Run.
                        server.Stop();
                        return;
                    }
            });
        Log("serving on http://" + options.server.host + ":" + std::to_string(port));
        std::fflush(stderr);
        server.Run();
        // Must come before the join: without a signal, the stopper would otherwise loop forever
        // and the join would never return.
        serving = false;
        stopper.join();
        Log("stopped");
        return 0;
    }
    catch (const std::exception& error)
    {
        // Failures while opening the storage, reading the catalogue or binding end here with exit
        // code 1, distinct from the 2 of a bad command line.
        Log(error.what());
        return 1;
    }
}
