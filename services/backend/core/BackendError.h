#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tessik::Backend
{

enum class ErrorCode
{
    InvalidRequest = 1000, // the body is not a JSON object
    InvalidParams = 1001,  // a field is missing, of the wrong type or out of range
    UnknownOperation = 1002,
    RequestTooLarge = 1003,
    InvalidTitleId = 1004,
    AccountNotFound = 1005,
    NotAuthenticated = 1006,
    NotAuthorized = 1007,
    NameNotAvailable = 1008,
    ExternalSignInUnavailable = 1009,
    InvalidServerAuthCode = 1010,
    ServiceUnavailable = 1011,
    InternalError = 1012,
    ConnectionError = 1013, // client side: the server could not be reached or answered nonsense
    RequestHeaderTooLarge = 1014
};

// A failed call as the caller sees it: code, HTTP status, name, message and per-field details.
class BackendError : public std::runtime_error
{
public:
    using Details = std::map<std::string, std::vector<std::string>>;

    BackendError(ErrorCode _code, std::string _message, Details _details = {});

    ErrorCode Code() const { return code; }
    int HttpStatus() const;
    const char* Error() const; // the code's name, e.g. "InvalidParams"
    const std::string& ErrorMessage() const { return errorMessage; }
    const Details& ErrorDetails() const { return errorDetails; }

    // The message followed by one line per detail ("Field: reason"), for logs and panels.
    std::string GenerateErrorReport() const;

    // The wire form: {"code", "status", "error", "errorCode", "errorMessage", "errorDetails"}.
    nlohmann::json ToJson() const;
    static BackendError FromJson(const nlohmann::json& _body);

private:
    ErrorCode code;
    std::string errorMessage;
    Details errorDetails;
};

} // namespace Tessik::Backend
