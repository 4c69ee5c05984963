#pragma once

#include "services/backend/core/HttpProtocol.h"
#include "services/backend/core/Operation.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace Tessik::Backend
{

struct DecodedRequest
{
    Operation operation;
    nlohmann::json body;
};

// Turns an HTTP request's path ("/Client/GetLeaderboard") and body into an operation and its JSON
// object, or throws BackendError (UnknownOperation, InvalidRequest). An empty body is an empty object.
class RequestDecoder
{
public:
    static constexpr int maxNesting = 64;

    static DecodedRequest Decode(std::string_view _path, std::string_view _body);
};

} // namespace Tessik::Backend
