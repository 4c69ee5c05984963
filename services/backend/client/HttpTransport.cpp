/*
 * Carries each call as an HTTP/1.1 POST over one TCP connection that is kept between calls. Send
 * reuses that connection or opens a new one, writes the request, reads the answer, and turns its
 * JSON into returned data or a thrown BackendError. The connection has no lock, so calls must come
 * one at a time, as the client's single worker makes them.
 */
#include "services/backend/client/HttpTransport.h"

#include "services/backend/core/BackendError.h"
#include "services/backend/core/HttpProtocol.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <sys/socket.h>

namespace Tessik::Backend
{
namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr auto connectTimeout = std::chrono::seconds(5);
constexpr auto exchangeTimeout =
    std::chrono::seconds(15); // each of the request's write and the answer's read
constexpr std::string_view scheme = "http://";

} // namespace

// Each step runs as an asynchronous operation on a private event loop run to its end, so that the
// stream's expiry bounds it: a synchronous socket call has no time-out.
struct HttpTransport::Connection
{
    asio::io_context events;
    beast::tcp_stream stream{events};
    beast::flat_buffer buffer;
    std::string host;
    std::string port;
    bool open = false;

    // Starts one operation with a handler that stores its error code, then runs the loop until no
    // work is left. By then the handler has run, so its reference to the local result never
    // outlives this call. The handler's extra parameters absorb the endpoint or byte count that
    // connecting, writing and reading also report.
    template <typename Start> beast::error_code Await(Start _start)
    {
        beast::error_code result = asio::error::would_block;
        _start([&result](beast::error_code _error, auto&&...) { result = _error; });
        // A loop that has run out of work stays stopped, and run would return at once without
        // this.
        events.restart();
        events.run();
        return result;
    }

    // A kept connection the server has closed (its idle time-out) reads as readable: its end, or
    // bytes nobody asked for. Either way it is no use for the next call.
    bool StillOpen()
    {
        if (!open)
            return false;
        char byte = 0;
        // Peeks one byte without waiting or consuming it. Only "nothing to read yet" counts as
        // open: 0 is the server's orderly end, 1 an unexpected byte, and other errors mean a
        // broken connection.
        const ssize_t peeked = ::recv(stream.socket().native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        return peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    beast::error_code Open()
    {
        // Drops the old socket and the bytes left in the buffer, which would otherwise be read as
        // the start of the next answer.
        Close();
        beast::error_code error;
        tcp::resolver resolver(events);
        const auto endpoints = resolver.resolve(host, port, error);
        if (error)
            return error;
        stream.expires_after(connectTimeout);
        error = Await([&](auto _done) { stream.async_connect(endpoints, std::move(_done)); });
        if (error)
            return error;
        // Head and body may go out in separate writes: without this each call waits on a delayed ACK.
        stream.socket().set_option(tcp::no_delay(true), error);
        open = !error;
        return error;
    }

    void Close()
    {
        beast::error_code ignored;
        // Fails on a socket that is not connected, as before the first call; the error is ignored
        // because the socket is closed next anyway.
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.close();
        buffer.clear();
        open = false;
    }
};

HttpTransport::HttpTransport(const std::string& _serverAddress)
    : serverAddress(_serverAddress), connection(std::make_unique<Connection>())
{
    std::string_view hostAndPort = _serverAddress;
    if (hostAndPort.starts_with(scheme))
        hostAndPort.remove_prefix(scheme.size());
    const auto colon = hostAndPort.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == hostAndPort.size())
        throw std::invalid_argument("a backend address is http://HOST:PORT, not '" + _serverAddress + "'");
    connection->host = hostAndPort.substr(0, colon);
    connection->port = hostAndPort.substr(colon + 1);
}

// Defined here because destroying the unique_ptr needs the complete Connection type, which only
// this file has.
HttpTransport::~HttpTransport() = default;

nlohmann::json HttpTransport::Send(Operation _operation, const nlohmann::json& _request,
                                   const std::string& _sessionTicket)
{
    http::request<http::string_body> request{
        http::verb::post, std::string(HttpProtocol::pathPrefix) + std::string(NameOf(_operation)), 11};
    request.set(http::field::host, connection->host + ":" + connection->port);
    request.set(http::field::content_type, "application/json");
    if (!_sessionTicket.empty())
        request.set(HttpProtocol::ticketHeader, _sessionTicket);
    request.keep_alive(true);
    request.body() = _request.dump();
    // Derives the Content-Length from the body, so it has to follow the body's assignment.
    request.prepare_payload();

    http::response<http::string_body> response;
    beast::error_code error = connection->StillOpen() ? beast::error_code() : connection->Open();
    if (!error)
    {
        // An expiry stays in force until it is replaced, so without this the write would run
        // against the deadline of an earlier step.
        connection->stream.expires_after(exchangeTimeout);
        error = connection->Await([&](auto _done)
                                  { http::async_write(connection->stream, request, std::move(_done)); });
    }
    if (!error)
    {
        connection->stream.expires_after(exchangeTimeout);
        error = connection->Await(
            [&](auto _done)
            { http::async_read(connection->stream, connection->buffer, response, std::move(_done)); });
    }
    // After an error part of an answer may still be on its way, and the next call must not take it
    // for its own.
    if (error || !response.keep_alive())
        connection->Close();
    if (error)
        throw BackendError(ErrorCode::ConnectionError, "The backend at " + serverAddress +
                                                           " could not be reached (" + error.message() + ")");

    // Parsing without exceptions turns a malformed body into a discarded value, which is not an
    // object and so falls through to the error path.
    const auto body = nlohmann::json::parse(response.body(), nullptr, false);
    if (response.result() == http::status::ok && body.is_object() && body.contains("data"))
        return body["data"];
    BackendError backendError = BackendError::FromJson(body);
    // This code is taken as a sign that the body held no backend error, so the message gives the
    // HTTP status, such as 404, instead.
    if (backendError.Code() == ErrorCode::ConnectionError)
        throw BackendError(ErrorCode::ConnectionError, "The server at " + serverAddress + " answered HTTP " +
                                                           std::to_string(response.result_int()) +
                                                           " without a backend answer");
    throw backendError;
}

} // namespace Tessik::Backend
