/*
 * Converts a column value to the integer or text a caller wants, whichever of the two it holds;
 * null fails as an integer but not as text.
 */
#include "services/backend/storage/SqlValue.h"

#include "services/backend/storage/StorageError.h"

#include <charconv>

namespace Tessik::Backend
{

std::int64_t AsInt(const SqlValue& _value)
{
    if (const auto* number = std::get_if<std::int64_t>(&_value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&_value))
    {
        // The whole text must parse: "42" gives 42, while "42x" or a number beyond 64 bits reaches
        // the throw.
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size())
            return number;
    }
    throw StorageError("a column expected to hold an integer holds something else");
}

std::string AsText(const SqlValue& _value)
{
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&_value))
        return std::to_string(*number);
    // Null becomes empty text; only IsNull tells the two apart.
    return {};
}

} // namespace Tessik::Backend
