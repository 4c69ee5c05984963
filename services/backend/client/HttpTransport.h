#pragma once

#include "services/backend/client/BackendTransport.h"

#include <memory>
#include <string>

namespace Tessik::Backend
{

// Calls a tessik-backend server, e.g. "http://127.0.0.1:8080" (the game's server-address setting),
// over one keep-alive connection, opened again when the server has closed it. Plain HTTP on
// Boost.Beast: the game loads no TLS library for it.
class HttpTransport final : public BackendTransport
{
public:
    explicit HttpTransport(const std::string& _serverAddress);
    ~HttpTransport() override;

    nlohmann::json Send(Operation _operation, const nlohmann::json& _request,
                        const std::string& _sessionTicket) override;

private:
    struct Connection;

    std::string serverAddress;
    std::unique_ptr<Connection> connection;
};

} // namespace Tessik::Backend
