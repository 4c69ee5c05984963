#include "services/backend/client/HttpTransport.h"

#include "services/backend/core/BackendError.h"
#include "services/backend/core/HttpProtocol.h"

#include <httplib.h>

namespace Tessik::Backend
{

HttpTransport::HttpTransport(const std::string& _serverAddress)
    : serverAddress(_serverAddress), client(std::make_unique<httplib::Client>(_serverAddress))
{
    client->set_keep_alive(true);
    // Headers and body go out in separate writes: without this each call waits on a delayed ACK.
    client->set_tcp_nodelay(true);
    client->set_connection_timeout(5, 0);
    client->set_read_timeout(15, 0);
    client->set_write_timeout(15, 0);
}

HttpTransport::~HttpTransport() = default;

nlohmann::json HttpTransport::Send(Operation _operation, const nlohmann::json& _request,
                                   const std::string& _sessionTicket)
{
    httplib::Headers headers;
    if (!_sessionTicket.empty())
        headers.emplace(HttpProtocol::ticketHeader, _sessionTicket);
    const std::string path = std::string(HttpProtocol::pathPrefix) + std::string(NameOf(_operation));
    const auto response = client->Post(path.c_str(), headers, _request.dump(), "application/json");
    if (!response)
        throw BackendError(ErrorCode::ConnectionError, "The backend at " + serverAddress +
                                                           " could not be reached (" +
                                                           httplib::to_string(response.error()) + ")");
    const auto body = nlohmann::json::parse(response->body, nullptr, false);
    if (response->status == 200 && body.is_object() && body.contains("data"))
        return body["data"];
    BackendError error = BackendError::FromJson(body);
    if (error.Code() == ErrorCode::ConnectionError)
        throw BackendError(ErrorCode::ConnectionError, "The server at " + serverAddress + " answered HTTP " +
                                                           std::to_string(response->status) +
                                                           " without a backend answer");
    throw error;
}

} // namespace Tessik::Backend
