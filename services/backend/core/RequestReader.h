#pragma once

#include "services/backend/core/BackendError.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Tessik::Backend
{

// Reads the fields of one request object, collecting every problem so that one answer names them
// all; Finish() throws InvalidParams when any field was wrong. Unknown fields are ignored.
class RequestReader
{
public:
    explicit RequestReader(const nlohmann::json& _request);

    std::string String(const char* _field, std::size_t _maxLength);
    std::optional<std::string> OptionalString(const char* _field, std::size_t _maxLength);
    bool Bool(const char* _field, bool _default);
    std::int64_t Integer(const char* _field, std::int64_t _default, std::int64_t _min, std::int64_t _max);
    std::optional<std::vector<std::string>> OptionalStringList(const char* _field, std::size_t _maxItems,
                                                               std::size_t _maxLength);
    // An object field, or an empty object when absent.
    nlohmann::json Object(const char* _field);
    // Any JSON value, or null when absent.
    nlohmann::json Any(const char* _field);

    void Reject(const char* _field, std::string _reason);
    void Finish() const;

private:
    const nlohmann::json* Find(const char* _field);

    const nlohmann::json& request;
    BackendError::Details problems;
};

} // namespace Tessik::Backend
