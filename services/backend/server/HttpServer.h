#pragma once

#include "services/backend/core/BackendService.h"

#include <functional>
#include <memory>
#include <string>

namespace httplib
{
class Server;
}

namespace Tessik::Backend
{

struct HttpServerSettings
{
    std::string host = "127.0.0.1"; // loopback unless a deployment asks for more
    int port = 8080;                // 0 picks a free port
    std::size_t maxBodyBytes = 64 * 1024;
    // One thread per open connection (cpp-httplib's model), so this bounds concurrent clients.
    int threads = 32;
};

// JSON over HTTP: POST /Client/<Operation> with the session ticket in X-Authorization; answers
// {"code": 200, "status": "OK", "data": {...}} or the error's JSON with its HTTP status.
class HttpServer
{
public:
    HttpServer(BackendService& _service, HttpServerSettings _settings,
               std::function<void(const std::string&)> _log);
    ~HttpServer();

    // Binds the socket and returns the port; throws std::runtime_error when it cannot.
    int Bind();
    // Serves until Stop(); returns once the in-flight requests have been answered.
    void Run();
    // Graceful: no new connections, current requests finish. Safe from any thread.
    void Stop();

private:
    BackendService& service;
    HttpServerSettings settings;
    std::function<void(const std::string&)> log;
    std::unique_ptr<httplib::Server> server;
    int listeningSocket = -1;
};

} // namespace Tessik::Backend
