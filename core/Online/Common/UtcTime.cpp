/*
 * Turns fixed-width UTC text into a millisecond time point: separators are checked at their
 * offsets, numbers read from their columns, and impossible dates refused.
 */
#include "core/Online/Common/UtcTime.h"

#include <charconv>

namespace Quorvel::Core::Online
{
namespace
{

// The number has to fill its whole field: for "7Z" read as two digits, from_chars stops after the
// 7 and the result is false.
bool ReadNumber(std::string_view _text, std::size_t _at, std::size_t _digits, int& _value)
{
    if (_at + _digits > _text.size())
        return false;
    const char* first = _text.data() + _at;
    const char* last = first + _digits;
    const auto [end, error] = std::from_chars(first, last, _value);
    return error == std::errc() && end == last;
}

} // namespace

std::optional<UtcTime> ParseUtcTime(std::string_view _text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    // The length test comes first, so the indexes after it stay inside the text.
    if (_text.size() < 20 || _text[4] != '-' || _text[7] != '-' || _text[10] != 'T' || _text[13] != ':' ||
        _text[16] != ':' || _text.back() != 'Z' || !ReadNumber(_text, 0, 4, year) ||
        !ReadNumber(_text, 5, 2, month) || !ReadNumber(_text, 8, 2, day) || !ReadNumber(_text, 11, 2, hour) ||
        !ReadNumber(_text, 14, 2, minute) || !ReadNumber(_text, 17, 2, second))
        return std::nullopt;
    // With a fraction the point is at 19 and exactly three digits follow, so ".123Z" gives 123
    // milliseconds.
    if (_text.size() == 24 && _text[19] == '.')
    {
        if (!ReadNumber(_text, 20, 3, millisecond))
            return std::nullopt;
    }
    else if (_text.size() != 20)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // Second 60 admits a leap second; the sum below carries it, so 23:59:60 becomes 00:00:00 of
    // the next day.
    if (!date.ok() || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second) + std::chrono::milliseconds(millisecond);
}

} // namespace Quorvel::Core::Online
