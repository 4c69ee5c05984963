#pragma once

#include "game/Engine/GamePiecesInARowType.h"

#include <string>
#include <string_view>

namespace Quorvel::Game::Tessik::UI
{

// The number and time formats the HUD and the result panels write. Time spans keep only their
// minutes and seconds parts, so an hour or more wraps round, as the panels have always shown it.
class UITextFormat
{
public:
    // "mm:ss", two digits each: 75 s gives "01:15". Fractions are cut, negative times read 00:00.
    static std::string MinutesSeconds(double _seconds);
    // "{0} - {1}m:{2}s": a statistic's label with the minutes and seconds of its value.
    static std::string GameTime(std::string_view _displayName, int _seconds);
    // "{0}m:{1}s" of a round's duration.
    static std::string RoundTime(double _seconds);
    // At most two decimals, no trailing zeros: 37.75, 20, 0.1.
    static std::string UpToTwoDecimals(double _value);
    // The row kind's name for a player: "Time-out" (a round won without a row), "Horizontal", "Vertical",
    // "Diagonal".
    static std::string_view WinTypeName(Engine::GamePiecesInARowType _type);
};

} // namespace Quorvel::Game::Tessik::UI
