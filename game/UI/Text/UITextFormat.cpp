/*
 * Formats numbers, times and row kinds as display text. The three time formats share Split, so
 * they agree on cutting fractions, wrapping at an hour and showing zero for negative or non-finite
 * spans; only MinutesSeconds pads with zeros.
 */
#include "game/UI/Text/UITextFormat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace Quorvel::Game::Tessik::UI
{
namespace
{

struct MinutesAndSeconds
{
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
};

// The minutes and seconds parts of a time span, whole seconds only.
MinutesAndSeconds Split(double _seconds)
{
    // Converting a NaN or an infinity to an integer is undefined, so both stop here.
    if (!std::isfinite(_seconds) || _seconds <= 0)
    {
        return {};
    }
    const auto whole = static_cast<std::int64_t>(std::floor(_seconds));
    // 3725 s is 62 whole minutes and 5 seconds, which comes out as 2 and 5.
    return {(whole / 60) % 60, whole % 60};
}

} // namespace

std::string UITextFormat::MinutesSeconds(double _seconds)
{
    const auto parts = Split(_seconds);
    return fmt::format("{:02}:{:02}", parts.minutes, parts.seconds);
}

std::string UITextFormat::GameTime(std::string_view _displayName, int _seconds)
{
    const auto parts = Split(_seconds);
    return fmt::format("{0} - {1}m:{2}s", _displayName, parts.minutes, parts.seconds);
}

std::string UITextFormat::RoundTime(double _seconds)
{
    const auto parts = Split(_seconds);
    return fmt::format("{0}m:{1}s", parts.minutes, parts.seconds);
}

std::string UITextFormat::UpToTwoDecimals(double _value)
{
    auto text = fmt::format("{:.2f}", _value);
    // The point ends the loop, so 20.00 shrinks to "20." and then to 20, not to 2.
    while (text.back() == '0')
    {
        text.pop_back();
    }
    if (text.back() == '.')
    {
        text.pop_back();
    }
    // -0.001 is formatted as -0.00 and trimmed to -0; the sign is dropped here.
    return text == "-0" ? "0" : text;
}

std::string_view UITextFormat::WinTypeName(Engine::GamePiecesInARowType _type)
{
    // A round won without a row was won on time.
    static constexpr std::array<std::string_view, 4> names = {"Time-out", "Horizontal", "Vertical",
                                                              "Diagonal"};
    // A value beyond the table falls back to the first name.
    const auto index = static_cast<std::size_t>(_type);
    return index < names.size() ? names[index] : names[0];
}

} // namespace Quorvel::Game::Tessik::UI
