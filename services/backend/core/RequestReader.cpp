/*
 * Checks request fields one at a time and records what is wrong instead of stopping at the first
 * fault. A getter that meets a bad value notes it through Reject and returns a fallback, so
 * callers must run Finish before they rely on what they read. Lookups go through Find, which
 * treats a JSON null like a missing field.
 */
#include "services/backend/core/RequestReader.h"

namespace Tessik::Backend
{
namespace
{

// Has static lifetime because a reader keeps a reference to it after the constructor returns.
const nlohmann::json emptyObject = nlohmann::json::object();

} // namespace

// The request is referenced, not copied, so the caller's object must outlive the reader. A null
// request reads as an empty object without a problem.
RequestReader::RequestReader(const nlohmann::json& _request)
    : request(_request.is_object() ? _request : emptyObject)
{
    if (!_request.is_object() && !_request.is_null())
        problems["request"].push_back("must be a JSON object");
}

const nlohmann::json* RequestReader::Find(const char* _field)
{
    const auto found = request.find(_field);
    return found == request.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> RequestReader::OptionalString(const char* _field, std::size_t _maxLength)
{
    const auto* value = Find(_field);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_string())
    {
        Reject(_field, "must be a string");
        return std::nullopt;
    }
    const auto& text = value->get_ref<const std::string&>();
    // Counts bytes, not characters: "é" in UTF-8 uses two.
    if (text.size() > _maxLength)
    {
        Reject(_field, "must be at most " + std::to_string(_maxLength) + " bytes");
        return std::nullopt;
    }
    return text;
}

std::string RequestReader::String(const char* _field, std::size_t _maxLength)
{
    if (Find(_field) == nullptr)
    {
        Reject(_field, "is required");
        return {};
    }
    auto text = OptionalString(_field, _maxLength);
    // After a type or length problem text is empty of a value, so the field does not get a second,
    // misleading reason.
    if (text && text->empty())
        Reject(_field, "must not be empty");
    return text.value_or(std::string());
}

bool RequestReader::Bool(const char* _field, bool _default)
{
    const auto* value = Find(_field);
    if (value == nullptr)
        return _default;
    if (!value->is_boolean())
    {
        Reject(_field, "must be true or false");
        return _default;
    }
    return value->get<bool>();
}

std::int64_t RequestReader::Integer(const char* _field, std::int64_t _default, std::int64_t _min,
                                    std::int64_t _max)
{
    const auto* value = Find(_field);
    if (value == nullptr)
        return _default;
    // The unsigned check comes before the signed conversions: 18446744073709551615 would convert
    // to -1 and could pass a range that includes -1. A value such as 5.0 is refused too, being
    // stored as floating point.
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(_max)) ||
        value->get<std::int64_t>() < _min || value->get<std::int64_t>() > _max)
    {
        Reject(_field, "must be a whole number from " + std::to_string(_min) + " to " + std::to_string(_max));
        return _default;
    }
    return value->get<std::int64_t>();
}

std::optional<std::vector<std::string>>
RequestReader::OptionalStringList(const char* _field, std::size_t _maxItems, std::size_t _maxLength)
{
    const auto* value = Find(_field);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_array() || value->size() > _maxItems)
    {
        Reject(_field, "must be a list of at most " + std::to_string(_maxItems) + " strings");
        return std::nullopt;
    }
    std::vector<std::string> items;
    for (const auto& item : *value)
    {
        // One bad item drops the whole list and ends the scan, so the field gets a single reason.
        if (!item.is_string() || item.get_ref<const std::string&>().size() > _maxLength)
        {
            Reject(_field, "must hold strings of at most " + std::to_string(_maxLength) + " bytes");
            return std::nullopt;
        }
        items.push_back(item.get<std::string>());
    }
    return items;
}

nlohmann::json RequestReader::Object(const char* _field)
{
    const auto* value = Find(_field);
    if (value == nullptr)
        return nlohmann::json::object();
    if (!value->is_object())
    {
        Reject(_field, "must be an object");
        return nlohmann::json::object();
    }
    return *value;
}

nlohmann::json RequestReader::Any(const char* _field)
{
    const auto* value = Find(_field);
    return value == nullptr ? nlohmann::json() : *value;
}

void RequestReader::Reject(const char* _field, std::string _reason)
{
    // Reasons for the same field add up rather than replace each other.
    problems[_field].push_back(std::move(_reason));
}

void RequestReader::Finish() const
{
    if (!problems.empty())
        throw BackendError(ErrorCode::InvalidParams, "Invalid input parameters", problems);
}

} // namespace Tessik::Backend
