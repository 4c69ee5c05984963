#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tessik::Backend
{

// One parameter or column value; the two storage engines agree on these three shapes.
using SqlValue = std::variant<std::monostate, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

// A statement's text is a string literal; its address keys each connection's prepared-statement cache.
struct SqlStatement
{
    const char* text;
};

inline bool IsNull(const SqlValue& _value)
{
    return std::holds_alternative<std::monostate>(_value);
}
std::int64_t AsInt(const SqlValue& _value);
std::string AsText(const SqlValue& _value);

} // namespace Tessik::Backend
