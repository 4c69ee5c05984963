// The ceiling the sign-in benchmark compares the backend with: an HTTP/1.1 server on the same
// library and event loops as tessik-backend's (one loop per thread, connections dealt out in turn),
// that reads each request whole and answers a fixed JSON object, doing nothing else.
//   tessik_backend_minimal_http THREADS
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Serves a fixed JSON answer over keep-alive HTTP from a set of single-threaded event loops. The
// main function builds the loops and the listening socket, then Accept re-arms itself after each
// connection and ties every new socket to the next loop in turn. A Connection alternates between
// Read and Answer, with one operation pending at a time. The shared pointer held by the pending
// handler is what keeps it alive, so when no further operation is started the object is destroyed
// and its socket closes.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    explicit Connection(tcp::socket _socket) : stream(std::move(_socket)) {}

    void Read()
    {
        // Each request is parsed into a fresh message, but the buffer is kept: it may already hold
        // the first bytes of the client's next request.
        request = {};
        http::async_read(stream, buffer, request,
                         [self = shared_from_this()](beast::error_code _error, std::size_t)
                         {
                             if (!_error)
                                 self->Answer();
                         });
    }

private:
    void Answer()
    {
        response = {};
        response.result(http::status::ok);
        response.version(11);
        response.set(http::field::content_type, "application/json");
        // Set after the version, because how keep-alive is expressed in the Connection field
        // depends on it.
        response.keep_alive(request.keep_alive());
        response.body() = R"({"code": 200, "status": "OK", "data": {}})";
        // Derives Content-Length from the body, so it has to follow the body's assignment.
        response.prepare_payload();
        http::async_write(stream, response,
                          [self = shared_from_this()](beast::error_code _error, std::size_t)
                          {
                              if (!_error && self->response.keep_alive())
                                  self->Read();
                          });
    }

    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
};

using Loops = std::vector<std::unique_ptr<asio::io_context>>;

void Accept(tcp::acceptor& _acceptor, Loops& _loops, std::size_t _next)
{
    // The accepted socket belongs to the chosen loop: with 3 loops, connections 0, 1, 2, 3 go to
    // loops 0, 1, 2, 0.
    _acceptor.async_accept(*_loops[_next % _loops.size()],
                           [&, _next](beast::error_code _error, tcp::socket _socket)
                           {
                               if (!_error)
                               {
                                   _socket.set_option(tcp::no_delay(true));
                                   std::make_shared<Connection>(std::move(_socket))->Read();
                               }
                               // Re-armed after a failed accept too; otherwise one error would end
                               // accepting for good.
                               Accept(_acceptor, _loops, _next + 1);
                           });
}

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0 and is raised to 1, so there is always a front loop.
    const int threads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    Loops loops;
    // Without a guard, run() would return at once on a loop that has no connection yet, and
    // sockets dealt to it later would never be served.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    for (int thread = 0; thread < threads; ++thread)
    {
        loops.push_back(std::make_unique<asio::io_context>(1));
        keepRunning.emplace_back(loops.back()->get_executor());
    }
    tcp::acceptor acceptor(*loops.front(), tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    acceptor.listen(asio::socket_base::max_listen_connections);
    // The line the benchmark's ServerProcess waits for, as tessik-backend prints it.
    std::fprintf(stderr, "minimal: serving on http://127.0.0.1:%d\n", acceptor.local_endpoint().port());
    std::fflush(stderr);
    Accept(acceptor, loops, 0);
    std::vector<std::thread> helpers;
    // Starts at 1 because the main thread runs loop 0, which also carries the acceptor.
    for (std::size_t loop = 1; loop < loops.size(); ++loop)
        helpers.emplace_back([&, loop] { loops[loop]->run(); });
    loops.front()->run();
}
