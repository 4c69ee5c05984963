#pragma once

#include "services/backend/client/BackendTransport.h"

#include <memory>
#include <string>

namespace httplib
{
class Client;
}

namespace Tessik::Backend
{

// Calls a tessik-backend server, e.g. "http://127.0.0.1:8080" (the game's server-address setting).
class HttpTransport final : public BackendTransport
{
public:
    explicit HttpTransport(const std::string& _serverAddress);
    ~HttpTransport() override;

    nlohmann::json Send(Operation _operation, const nlohmann::json& _request,
                        const std::string& _sessionTicket) override;

private:
    std::string serverAddress;
    std::unique_ptr<httplib::Client> client;
};

} // namespace Tessik::Backend
