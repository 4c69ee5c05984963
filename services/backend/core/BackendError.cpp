/*
 * Keeps one table that ties error codes to their wire names and HTTP statuses, and converts errors
 * to JSON and back. An object stores just the code, message and details; name and status are
 * looked up from the code when asked for, so they cannot disagree with it. FromJson reads back
 * what ToJson writes and ignores the fields that follow from the code.
 */
#include "services/backend/core/BackendError.h"

#include <array>

namespace Tessik::Backend
{
namespace
{

struct ErrorInfo
{
    ErrorCode code;
    const char* name;
    int httpStatus;
};

constexpr std::array<ErrorInfo, 15> errors = {{
    {ErrorCode::InvalidRequest, "InvalidRequest", 400},
    {ErrorCode::InvalidParams, "InvalidParams", 400},
    {ErrorCode::UnknownOperation, "UnknownOperation", 404},
    {ErrorCode::RequestTooLarge, "RequestTooLarge", 413},
    {ErrorCode::InvalidTitleId, "InvalidTitleId", 400},
    {ErrorCode::AccountNotFound, "AccountNotFound", 400},
    {ErrorCode::NotAuthenticated, "NotAuthenticated", 401},
    {ErrorCode::NotAuthorized, "NotAuthorized", 403},
    {ErrorCode::NameNotAvailable, "NameNotAvailable", 400},
    {ErrorCode::ExternalSignInUnavailable, "ExternalSignInUnavailable", 503},
    {ErrorCode::InvalidServerAuthCode, "InvalidServerAuthCode", 401},
    {ErrorCode::ServiceUnavailable, "ServiceUnavailable", 503},
    {ErrorCode::InternalError, "InternalError", 500},
    {ErrorCode::ConnectionError, "ConnectionError", 0},
    {ErrorCode::RequestHeaderTooLarge, "RequestHeaderTooLarge", 431},
}};

// A code without a row falls back to InternalError, which is the row at index 12 counted from 0. A
// row inserted before it would shift that fallback, so new rows belong at the end.
const ErrorInfo& InfoOf(ErrorCode _code)
{
    for (const auto& info : errors)
        if (info.code == _code)
            return info;
    return errors[12];
}

} // namespace

// The base class is initialized first and copies the message, so the later move into errorMessage
// leaves both what() and ErrorMessage() with the full text.
BackendError::BackendError(ErrorCode _code, std::string _message, Details _details)
    : std::runtime_error(_message), code(_code), errorMessage(std::move(_message)),
      errorDetails(std::move(_details))
{
}

int BackendError::HttpStatus() const
{
    return InfoOf(code).httpStatus;
}

const char* BackendError::Error() const
{
    return InfoOf(code).name;
}

std::string BackendError::GenerateErrorReport() const
{
    // Reasons for one field share its line. A taken name gives "NameNotAvailable: Another player
    // of this title already has that display name", then "DisplayName: is taken" on the next line.
    std::string report = std::string(Error()) + ": " + errorMessage;
    for (const auto& [field, reasons] : errorDetails)
    {
        report += "\n" + field + ":";
        for (const auto& reason : reasons)
            report += " " + reason;
    }
    return report;
}

nlohmann::json BackendError::ToJson() const
{
    nlohmann::json details = nlohmann::json::object();
    for (const auto& [field, reasons] : errorDetails)
        details[field] = reasons;
    return {{"code", HttpStatus()},
            {"status", "Error"},
            {"error", Error()},
            {"errorCode", static_cast<int>(code)},
            {"errorMessage", errorMessage},
            {"errorDetails", details}};
}

BackendError BackendError::FromJson(const nlohmann::json& _body)
{
    const auto errorCode = _body.find("errorCode");
    const auto message = _body.find("errorMessage");
    // For a body that is not an object, find() yields end(), so both lookups above are harmless
    // and such a body ends here as a ConnectionError.
    if (!_body.is_object() || errorCode == _body.end() || !errorCode->is_number_integer() ||
        message == _body.end() || !message->is_string())
        return BackendError(ErrorCode::ConnectionError, "The server's error answer could not be read");
    // A code this build does not know, such as 1999, stays InternalError, while the message and
    // details are still taken over.
    ErrorCode code = ErrorCode::InternalError;
    for (const auto& info : errors)
        if (static_cast<int>(info.code) == errorCode->get<int>())
            code = info.code;
    Details details;
    // Details are optional: entries of the wrong shape are skipped without failing the parse, and
    // a field with no string reason gets no entry.
    if (const auto found = _body.find("errorDetails"); found != _body.end() && found->is_object())
        for (const auto& [field, reasons] : found->items())
            if (reasons.is_array())
                for (const auto& reason : reasons)
                    if (reason.is_string())
                        details[field].push_back(reason.get<std::string>());
    return BackendError(code, message->get<std::string>(), std::move(details));
}

} // namespace Tessik::Backend
