/*
 * Settles the operation from the path before it looks at the body, so an unknown path is reported
 * even when the body is bad too.
 */
#include "services/backend/server/RequestDecoder.h"

#include "services/backend/core/BackendError.h"

namespace Tessik::Backend
{

DecodedRequest RequestDecoder::Decode(std::string_view _path, std::string_view _body)
{
    const auto operation = _path.starts_with(HttpProtocol::pathPrefix)
                               ? OperationNamed(_path.substr(HttpProtocol::pathPrefix.size()))
                               : std::nullopt;
    if (!operation)
        throw BackendError(ErrorCode::UnknownOperation, "There is no such operation",
                           {{"path", {"must be /Client/ followed by an operation name"}}});
    // A body of nothing but whitespace counts as empty too; the parser would call it invalid JSON.
    if (_body.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return {*operation, nlohmann::json::object()};

    // Deep nesting is refused while parsing: later passes over the value recurse.
    bool tooDeep = false;
    auto body = nlohmann::json::parse(
        _body.begin(), _body.end(),
        [&tooDeep](int _depth, nlohmann::json::parse_event_t, nlohmann::json&)
        {
            if (_depth > maxNesting)
                tooDeep = true;
            // Returning false does not stop the parser: it reads on but drops the values, so the
            // tree grows no deeper.
            return !tooDeep;
        },
        false);
    // Checked before is_discarded(), because dropping values discards the root as well and the
    // caller would be told of a syntax error instead.
    if (tooDeep)
        throw BackendError(ErrorCode::InvalidRequest, "The request body is nested too deeply",
                           {{"body", {"may nest at most 64 levels"}}});
    if (body.is_discarded())
        throw BackendError(ErrorCode::InvalidRequest, "The request body is not valid JSON");
    if (!body.is_object())
        throw BackendError(ErrorCode::InvalidRequest, "The request body must be a JSON object");
    return {*operation, std::move(body)};
}

} // namespace Tessik::Backend
