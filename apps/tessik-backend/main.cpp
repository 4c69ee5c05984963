// tessik-backend: the account backend's HTTP server.
//   tessik-backend --port P --db sqlite:FILE | postgres://... [--host H] [--threads N] [--titles FILE]

#include "services/backend/core/BackendService.h"
#include "services/backend/server/HttpServer.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>

using namespace Tessik::Backend;

namespace
{

struct Options
{
    HttpServerSettings server;
    std::string database;
    std::string titles;
};

void Log(const std::string& _line)
{
    std::fprintf(stderr, "tessik-backend: %s\n", _line.c_str());
}

int Usage(const char* _problem)
{
    std::fprintf(
        stderr,
        "tessik-backend: %s\n"
        "usage: tessik-backend --port P --db sqlite:FILE|postgres://... [--host 127.0.0.1] [--threads 8] "
        "[--titles FILE]\n",
        _problem);
    return 2;
}

bool ParseInt(const char* _text, int _min, int _max, int& _value)
{
    char* end = nullptr;
    const long value = std::strtol(_text, &end, 10);
    if (end == _text || *end != '\0' || value < _min || value > _max)
        return false;
    _value = static_cast<int>(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return Usage(("missing value after " + flag).c_str());
        const char* value = argv[++i];
        if (flag == "--port" && !ParseInt(value, 0, 65535, options.server.port))
            return Usage("--port needs a number from 0 to 65535");
        else if (flag == "--threads" && !ParseInt(value, 1, 1024, options.server.threads))
            return Usage("--threads needs a number from 1 to 1024");
        else if (flag == "--host")
            options.server.host = value;
        else if (flag == "--db")
            options.database = value;
        else if (flag == "--titles")
            options.titles = value;
        else if (flag != "--port" && flag != "--threads")
            return Usage(("unknown option " + flag).c_str());
    }
    if (options.database.empty())
        return Usage("--db is required");

    // Signals are taken by one thread with sigwait, so stopping never runs inside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try
    {
        BackendSettings settings;
        settings.log = Log;
        if (!options.titles.empty())
            settings.titles = TitleCatalog::FromFile(options.titles);
        BackendService service(Storage::Open(options.database), std::move(settings));
        HttpServer server(service, options.server, Log);
        const int port = server.Bind();
        std::atomic<bool> serving{true};
        std::thread stopper(
            [&]
            {
                const timespec poll{0, 200'000'000};
                while (serving)
                    if (sigtimedwait(&signals, nullptr, &poll) > 0)
                    {
                        Log("stopping");
                        server.Stop();
                        return;
                    }
            });
        Log("serving on http://" + options.server.host + ":" + std::to_string(port));
        std::fflush(stderr);
        server.Run();
        serving = false;
        stopper.join();
        Log("stopped");
        return 0;
    }
    catch (const std::exception& error)
    {
        Log(error.what());
        return 1;
    }
}
