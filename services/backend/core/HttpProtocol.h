#pragma once

#include <string_view>

namespace Tessik::Backend
{

// What the HTTP server and the HTTP transport agree on.
struct HttpProtocol
{
    // POST <pathPrefix><Operation name>
    static constexpr std::string_view pathPrefix = "/Client/";
    static constexpr const char* ticketHeader = "X-Authorization";
};

} // namespace Tessik::Backend
