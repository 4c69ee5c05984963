#pragma once

#include "services/backend/core/Operation.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Tessik::Backend
{

// How a client's calls reach a backend. Send blocks, runs on the client's worker thread only, and
// returns the operation's result or throws BackendError.
class BackendTransport
{
public:
    virtual ~BackendTransport() = default;
    virtual nlohmann::json Send(Operation _operation, const nlohmann::json& _request,
                                const std::string& _sessionTicket) = 0;
};

} // namespace Tessik::Backend
