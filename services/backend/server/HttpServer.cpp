#include "services/backend/server/HttpServer.h"

#include "services/backend/core/BackendError.h"
#include "services/backend/server/RequestDecoder.h"

#include <httplib.h>
#include <stdexcept>
#include <sys/socket.h>

namespace Tessik::Backend
{
namespace
{

constexpr const char* jsonType = "application/json";

void Answer(httplib::Response& _response, const BackendError& _error)
{
    _response.status = _error.HttpStatus();
    _response.set_content(_error.ToJson().dump(), jsonType);
}

} // namespace

HttpServer::HttpServer(BackendService& _service, HttpServerSettings _settings,
                       std::function<void(const std::string&)> _log)
    : service(_service), settings(std::move(_settings)), log(std::move(_log)),
      server(std::make_unique<httplib::Server>())
{
    const int threads = settings.threads;
    server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    server->set_payload_max_length(settings.maxBodyBytes);
    server->set_socket_options(
        [this](int _socket)
        {
            const int on = 1;
            setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listeningSocket = _socket;
        });
    server->set_tcp_nodelay(true);
    server->set_keep_alive_max_count(1000);
    server->set_keep_alive_timeout(2);
    server->set_read_timeout(5, 0);
    server->set_write_timeout(5, 0);

    server->Post(
        R"(/Client/[A-Za-z]+)",
        [this](const httplib::Request& _request, httplib::Response& _response)
        {
            std::string operationName = "request";
            try
            {
                const auto decoded = RequestDecoder::Decode(_request.path, _request.body);
                operationName = std::string(NameOf(decoded.operation));
                const auto data = service.Call(decoded.operation, decoded.body,
                                               _request.get_header_value(HttpProtocol::ticketHeader));
                _response.set_content(nlohmann::json{{"code", 200}, {"status", "OK"}, {"data", data}}.dump(),
                                      jsonType);
            }
            catch (const BackendError& error)
            {
                Answer(_response, error);
            }
            catch (const std::exception& error)
            {
                log(operationName + " failed: " + error.what());
                Answer(_response, BackendError(ErrorCode::InternalError, "The server failed to answer"));
            }
        });

    // Whatever cpp-httplib refuses by itself (unknown paths, oversized or unreadable requests) still
    // gets a JSON error.
    server->set_error_handler(
        [](const httplib::Request&, httplib::Response& _response)
        {
            if (!_response.body.empty())
                return;
            switch (_response.status)
            {
            case 404:
            case 405:
                Answer(_response,
                       BackendError(ErrorCode::UnknownOperation, "There is no such operation",
                                    {{"path", {"must be POST /Client/ followed by an operation name"}}}));
                break;
            case 413:
                Answer(_response, BackendError(ErrorCode::RequestTooLarge, "The request body is too large"));
                break;
            default:
                Answer(_response,
                       BackendError(ErrorCode::InvalidRequest, "The HTTP request could not be read"));
            }
        });
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind()
{
    const int port = settings.port == 0
                         ? server->bind_to_any_port(settings.host)
                         : (server->bind_to_port(settings.host, settings.port) ? settings.port : -1);
    if (port < 0)
        throw std::runtime_error("cannot listen on " + settings.host + ":" + std::to_string(settings.port));
    // cpp-httplib listens with a backlog of 5, which refuses connections when many clients arrive at
    // once; listening again on the same socket raises it.
    ::listen(listeningSocket, SOMAXCONN);
    return port;
}

void HttpServer::Run()
{
    server->listen_after_bind();
}

void HttpServer::Stop()
{
    server->stop();
}

} // namespace Tessik::Backend
