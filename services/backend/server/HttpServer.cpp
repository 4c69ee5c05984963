#include "services/backend/server/HttpServer.h"

#include "services/backend/core/BackendError.h"
#include "services/backend/core/HttpProtocol.h"
#include "services/backend/server/RequestDecoder.h"
#include "services/backend/storage/CompletionThread.h"

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Tessik::Backend
{
namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// After refusing a request whose rest is still arriving, the connection reads and drops input this
// long before closing, so that the client reads the answer rather than a reset.
constexpr std::chrono::milliseconds lingerAfterRefusal{1'000};
constexpr std::size_t headReadBytes = 4096;
// When descriptors run out, accepting waits this long for some to close instead of spinning.
constexpr std::chrono::milliseconds acceptPause{50};

int ThreadCount(const HttpServerSettings& _settings)
{
    cpu_set_t allowed;
    if (_settings.threads > 0)
        return _settings.threads;
    const int cpus = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : 1;
    return std::max(1, cpus * _settings.threadsPerCpu);
}

// One thread's event loop. It is the completion thread of the writes its requests start, so a
// storage writer hands their answers back in one post per batch, not one per answer, and the
// connections' memory is freed where it was allocated.
struct Loop final : CompletionThread
{
    asio::io_context io{1}; // run by one thread

    void Post(std::function<void()> _completions) override { asio::post(io, std::move(_completions)); }
};

std::vector<std::unique_ptr<Loop>> Loops(int _count)
{
    std::vector<std::unique_ptr<Loop>> loops;
    for (int loop = 0; loop < _count; ++loop)
        loops.push_back(std::make_unique<Loop>());
    return loops;
}

} // namespace

struct HttpServer::State
{
    State(BackendService& _service, HttpServerSettings _settings,
          std::function<void(const std::string&)> _log)
        : service(_service), settings(std::move(_settings)), log(std::move(_log))
    {
        for (const auto& loop : loops)
            keepRunning.emplace_back(loop->io.get_executor());
    }

    void Accept();
    // Registers a new connection unless its address is at its cap or the server is stopping.
    bool Admit(Connection& _connection, const std::shared_ptr<Connection>& _shared);
    void Forget(Connection& _connection);

    BackendService& service;
    const HttpServerSettings settings;
    const std::function<void(const std::string&)> log;

    // One event loop per thread, each serving the connections it was given: a connection's handlers
    // run on its loop's one thread, and no completion wakes another thread.
    std::vector<std::unique_ptr<Loop>> loops = Loops(ThreadCount(settings));
    // Until Stop(), a loop with no connection yet keeps waiting for one.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::size_t nextLoop = 0;
    // The acceptor, its retry timer and Stop's close run on the first loop.
    tcp::acceptor acceptor{loops.front()->io};
    asio::steady_timer acceptRetry{loops.front()->io};
    std::atomic<bool> stopping{false};

    std::mutex mutex;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> connections;
    std::unordered_map<std::string, int> perAddress;
};

// One client connection. Its handlers run on its loop's thread, one at a time: waiting for a request
// (a one-byte read, so an idle connection holds no buffer), reading its head and body against one
// deadline, answering, and again. Bytes of a pipelined next request stay in the buffer.
class HttpServer::Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(State& _state, tcp::socket _socket, std::string _address)
        : state(_state), stream(std::move(_socket)), address(std::move(_address))
    {
    }

    ~Connection()
    {
        if (admitted)
            state.Forget(*this);
    }

    const std::string& Address() const { return address; }
    void MarkAdmitted() { admitted = true; }
    auto Executor() { return stream.get_executor(); }

    void Start()
    {
        beast::error_code ignored;
        stream.socket().set_option(tcp::no_delay(true), ignored);
        AwaitRequest();
    }

    // On stopping: a connection between requests or in the middle of reading one closes now; one
    // whose request is being answered closes after the answer.
    void CloseUnlessAnswering()
    {
        if (!answering)
            stream.close();
    }

private:
    void AwaitRequest()
    {
        answering = false;
        if (state.stopping)
            return stream.close();
        if (buffer.size() > 0)
            return ReadHead();
        buffer.shrink_to_fit();
        stream.expires_after(state.settings.keepAliveTimeout);
        stream.async_read_some(asio::buffer(&firstByte, 1),
                               [self = shared_from_this()](beast::error_code _error, std::size_t)
                               {
                                   if (_error)
                                       return;
                                   self->buffer.commit(asio::buffer_copy(self->buffer.prepare(1),
                                                                         asio::buffer(&self->firstByte, 1)));
                                   self->ReadHead();
                               });
    }

    void ReadHead()
    {
        parser.emplace();
        parser->header_limit(static_cast<std::uint32_t>(state.settings.maxHeaderBytes));
        parser->body_limit(state.settings.maxBodyBytes);
        headScanned = 0;
        headLines = 0;
        stream.expires_after(state.settings.requestDeadline);
        ParseHead();
    }

    // Beast takes a head only once all of it has arrived (within the byte limit); its lines are
    // counted as they arrive, so too many of them are refused before the head ends.
    void ParseHead()
    {
        const std::string_view arrived(static_cast<const char*>(buffer.data().data()), buffer.size());
        const auto headEnd = arrived.find("\r\n\r\n");
        const std::size_t scanTo = headEnd == std::string_view::npos ? arrived.size() : headEnd + 2;
        for (; headScanned < scanTo; ++headScanned)
            headLines += arrived[headScanned] == '\n' ? 1 : 0;
        // The request line, then the header lines.
        if (headLines > state.settings.maxHeaderLines + 1)
            return Answer(
                BackendError(ErrorCode::RequestHeaderTooLarge, "The request has too many header lines"),
                false);
        beast::error_code error;
        buffer.consume(parser->put(buffer.data(), error));
        if (error == http::error::need_more)
            return ReadMoreHead();
        if (error)
            return Refuse(error);
        if (!parser->is_header_done())
            return ReadMoreHead();
        if (parser->is_done())
            return Serve();
        // The body keeps the deadline that the head started.
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code _error, std::size_t)
                         {
                             if (_error)
                                 return self->Refuse(_error);
                             self->Serve();
                         });
    }

    void ReadMoreHead()
    {
        stream.async_read_some(buffer.prepare(headReadBytes),
                               [self = shared_from_this()](beast::error_code _error, std::size_t _read)
                               {
                                   if (_error)
                                       return self->Refuse(_error);
                                   self->buffer.commit(_read);
                                   self->ParseHead();
                               });
    }

    void Refuse(beast::error_code _error)
    {
        if (_error == http::error::body_limit)
            return Answer(BackendError(ErrorCode::RequestTooLarge, "The request body is too large"), false);
        if (_error == http::error::header_limit)
            return Answer(BackendError(ErrorCode::RequestHeaderTooLarge, "The request head is too large"),
                          false);
        // A client that went away or ran out of time gets no answer; one that sent nonsense does.
        if (_error == beast::error::timeout || _error == asio::error::eof ||
            _error == http::error::end_of_stream || _error == http::error::partial_message ||
            _error == asio::error::connection_reset || _error == asio::error::operation_aborted)
            return;
        Answer(BackendError(ErrorCode::InvalidRequest, "The HTTP request could not be read"), false);
    }

    void Serve()
    {
        const auto& request = parser->get();
        const bool keepAlive = request.keep_alive();
        std::string_view path(request.target().data(), request.target().size());
        path = path.substr(0, path.find('?'));
        if (request.method() != http::verb::post)
            return Answer(BackendError(ErrorCode::UnknownOperation, "There is no such operation",
                                       {{"path", {"must be POST /Client/ followed by an operation name"}}}),
                          keepAlive);
        answering = true;
        Operation operation{};
        try
        {
            const auto decoded = RequestDecoder::Decode(path, request.body());
            operation = decoded.operation;
            const auto ticket = request[HttpProtocol::ticketHeader];
            // A sign-in answers once its write is committed: the storage hands the answer back to this
            // connection's loop, which the answer keeps running meanwhile.
            state.service.CallAsync(
                operation, decoded.body, std::string(ticket.data(), ticket.size()),
                [self = shared_from_this(), keepAlive, operation,
                 pending =
                     asio::make_work_guard(stream.get_executor())](BackendService::Answer _answer) mutable
                {
                    // On this loop, which the storage hands sign-ins back to; were it another thread, the
                    // answer moves over, so that the connection ends on its loop while the server exists.
                    const auto executor = self->stream.get_executor();
                    asio::dispatch(executor, [self = std::move(self), keepAlive, operation,
                                              answer = std::move(_answer), pending = std::move(pending)]
                                   { self->Respond(operation, answer, keepAlive); });
                });
        }
        catch (const BackendError& error)
        {
            Answer(error, keepAlive);
        }
    }

    void Respond(Operation _operation, const BackendService::Answer& _answer, bool _keepAlive)
    {
        try
        {
            // The envelope as nlohmann would write it (keys in order), without copying the result
            // into an envelope object first.
            Write(http::status::ok, R"({"code":200,"data":)" + _answer().dump() + R"(,"status":"OK"})",
                  _keepAlive);
        }
        catch (const BackendError& error)
        {
            Answer(error, _keepAlive);
        }
        catch (const std::exception& error)
        {
            state.log(std::string(NameOf(_operation)) + " failed: " + error.what());
            Answer(BackendError(ErrorCode::InternalError, "The server failed to answer"), _keepAlive);
        }
    }

    // _keepAlive false: the request could not be read to its end, or the client asked to close.
    void Answer(const BackendError& _error, bool _keepAlive)
    {
        Write(static_cast<http::status>(_error.HttpStatus()), _error.ToJson().dump(), _keepAlive);
    }

    void Write(http::status _status, std::string _body, bool _keepAlive)
    {
        answering = true;
        const bool readToEnd = parser && parser->is_done();
        response = {};
        response.result(_status);
        response.version(11);
        response.set(http::field::content_type, "application/json");
        response.keep_alive(_keepAlive && readToEnd && !state.stopping);
        response.body() = std::move(_body);
        response.prepare_payload();
        stream.expires_after(state.settings.writeTimeout);
        http::async_write(stream, response,
                          [self = shared_from_this(), readToEnd](beast::error_code _error, std::size_t)
                          {
                              if (_error)
                                  return;
                              if (self->response.keep_alive())
                                  return self->AwaitRequest();
                              if (readToEnd)
                                  return self->stream.close();
                              self->Linger();
                          });
    }

    void Linger()
    {
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        buffer.clear();
        stream.expires_after(lingerAfterRefusal);
        Drain();
    }

    void Drain()
    {
        buffer.clear();
        stream.async_read_some(buffer.prepare(4096),
                               [self = shared_from_this()](beast::error_code _error, std::size_t)
                               {
                                   if (!_error)
                                       self->Drain();
                               });
    }

    State& state;
    beast::tcp_stream stream;
    const std::string address;
    bool admitted = false;
    bool answering = false;
    char firstByte = 0;
    std::size_t headScanned = 0;
    std::size_t headLines = 0;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    http::response<http::string_body> response;
};

void HttpServer::State::Accept()
{
    Loop& loop = *loops[nextLoop++ % loops.size()];
    acceptor.async_accept(
        loop.io,
        [this, &loop](beast::error_code _error, tcp::socket _socket)
        {
            if (!acceptor.is_open())
                return;
            if (_error == asio::error::no_descriptors || _error == asio::error::no_buffer_space ||
                _error.value() == ENFILE || _error == asio::error::no_memory)
            {
                acceptRetry.expires_after(acceptPause);
                acceptRetry.async_wait(
                    [this](beast::error_code _waited)
                    {
                        if (!_waited)
                            Accept();
                    });
                return;
            }
            if (!_error)
            {
                beast::error_code unknown;
                const auto peer = _socket.remote_endpoint(unknown);
                if (!unknown)
                {
                    auto connection =
                        std::make_shared<Connection>(*this, std::move(_socket), peer.address().to_string());
                    // Started on its own loop, where all its handlers run.
                    if (Admit(*connection, connection))
                        asio::post(loop.io, [connection] { connection->Start(); });
                }
            }
            Accept();
        });
}

bool HttpServer::State::Admit(Connection& _connection, const std::shared_ptr<Connection>& _shared)
{
    std::lock_guard lock(mutex);
    if (stopping)
        return false;
    int& open = perAddress[_connection.Address()];
    if (settings.maxConnectionsPerAddress > 0 && open >= settings.maxConnectionsPerAddress)
        return false;
    ++open;
    connections.emplace(&_connection, _shared);
    _connection.MarkAdmitted();
    return true;
}

void HttpServer::State::Forget(Connection& _connection)
{
    std::lock_guard lock(mutex);
    connections.erase(&_connection);
    const auto found = perAddress.find(_connection.Address());
    if (found != perAddress.end() && --found->second == 0)
        perAddress.erase(found);
}

HttpServer::HttpServer(BackendService& _service, HttpServerSettings _settings,
                       std::function<void(const std::string&)> _log)
    : state(std::make_unique<State>(_service, std::move(_settings), std::move(_log)))
{
}

// Defined here, where httplib::Server is a complete type, as the unique_ptr needs that for
// deletion.
HttpServer::~HttpServer() = default;

int HttpServer::Bind()
{
    try
    {
        const tcp::endpoint endpoint(asio::ip::make_address(state->settings.host),
                                     static_cast<unsigned short>(state->settings.port));
        state->acceptor.open(endpoint.protocol());
        state->acceptor.set_option(tcp::acceptor::reuse_address(true));
        state->acceptor.bind(endpoint);
        state->acceptor.listen(asio::socket_base::max_listen_connections);
        return state->acceptor.local_endpoint().port();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error("cannot listen on " + state->settings.host + ":" +
                                 std::to_string(state->settings.port) + ": " + error.what());
    }
}

void HttpServer::Run()
{
    state->Accept();
    // Each loop stays on one of the process's CPUs, in turn: left to itself, the scheduler gathers
    // threads that wake one another on one CPU, and four loops then shared one core.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    pthread_getaffinity_np(pthread_self(), sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed))
            cpus.push_back(cpu);
    const auto run = [&](std::size_t _loop)
    {
        if (!cpus.empty())
        {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpus[_loop % cpus.size()], &one);
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
        }
        Loop& loop = *state->loops[_loop];
        const CompletionThread::Scope answersHere(loop);
        loop.io.run();
    };
    std::vector<std::thread> helpers;
    for (std::size_t loop = 1; loop < state->loops.size(); ++loop)
        helpers.emplace_back([&, loop] { run(loop); });
    run(0);
    pthread_setaffinity_np(pthread_self(), sizeof allowed, &allowed); // the caller's thread, as it was
    for (auto& helper : helpers)
        helper.join();
}

void HttpServer::Stop()
{
    asio::post(state->loops.front()->io,
               [this]
               {
                   beast::error_code ignored;
                   state->acceptor.close(ignored);
                   state->acceptRetry.cancel();
                   for (auto& guard : state->keepRunning)
                       guard.reset();
               });
    std::vector<std::shared_ptr<Connection>> open;
    {
        std::lock_guard lock(state->mutex);
        state->stopping = true;
        for (const auto& [connection, weak] : state->connections)
            if (auto shared = weak.lock())
                open.push_back(std::move(shared));
    }
    for (auto& connection : open)
        asio::post(connection->Executor(), [connection] { connection->CloseUnlessAnswering(); });
}

} // namespace Tessik::Backend
