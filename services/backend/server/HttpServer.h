#pragma once

#include "services/backend/core/BackendService.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace Tessik::Backend
{

struct HttpServerSettings
{
    std::string host = "127.0.0.1"; // loopback unless a deployment asks for more
    int port = 8080;                // 0 picks a free port
    // Threads, each running the event loop of the connections it was dealt and their requests; an
    // open connection holds none of them, nor does a sign-in waiting for its commit, but a storage
    // call does while it runs. 0: threadsPerCpu per CPU this process may run on.
    int threads = 0;
    int threadsPerCpu = 1;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxHeaderBytes = 16 * 1024;
    std::size_t maxHeaderLines = 100;
    // A request's head and body must have arrived this long after its first byte.
    std::chrono::milliseconds requestDeadline{10'000};
    // A connection with no request under way is closed after this long.
    std::chrono::milliseconds keepAliveTimeout{5'000};
    std::chrono::milliseconds writeTimeout{10'000};
    // Open connections from one address; further ones are closed at once. 0: no cap (behind a proxy
    // whose one address is every client's).
    int maxConnectionsPerAddress = 256;
};

// JSON over HTTP/1.1 on Boost.Beast: POST /Client/<Operation> with the session ticket in
// X-Authorization; answers {"code": 200, "status": "OK", "data": {...}} or the error's JSON with its
// HTTP status. Event-driven: idle and slow connections wait in the event loop at no thread's cost;
// keep-alive and pipelined requests are answered in order.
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
    // Graceful: no new connections, idle ones close, current requests finish. Safe from any thread.
    void Stop();

    class Connection;
    struct State;

private:
    std::unique_ptr<State> state;
};

} // namespace Tessik::Backend
