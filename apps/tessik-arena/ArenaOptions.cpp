/*
 * Ties each arena option to a field of ArenaOptions and checks it in two stages. Declare registers
 * parsers that test one value at a time while the command line is read; Complete, called once
 * parsing is over, handles what depends on several options together, namely the number of
 * opponents, the board's defaults and whether the pieces fit. Both stages report bad input as
 * std::invalid_argument.
 */
#include "ArenaOptions.h"

#include <charconv>
#include <stdexcept>

namespace TessikArena
{

namespace
{
// The whole text must be a number: from_chars stops at the first character it can't use, so "12x"
// leaves end short of the text's end and is refused. Empty text and values too large for int set
// error instead.
int ParseInt(std::string_view _text, int _min, int _max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc{} || end != _text.data() + _text.size() || value < _min || value > _max)
    {
        throw std::invalid_argument("takes a whole number from " + std::to_string(_min) + " to " +
                                    std::to_string(_max) + ", not '" + std::string(_text) + "'");
    }
    return value;
}

Tessik::CommandLine::ValueParser Int(int& _target, int _min, int _max)
{
    // The parser holds a reference to the field, so the ArenaOptions object must stay in place
    // until parsing ends.
    return [&_target, _min, _max](std::string_view _text) { _target = ParseInt(_text, _min, _max); };
}
} // namespace

void ArenaOptions::Declare(Tessik::CommandLine& _commandLine)
{
    _commandLine.AddValue("--rounds", "N", "rounds to play (default 100)", Int(rounds, 1, 1000000));
    _commandLine.AddValue("--board", "3x3|5x5", "the board (default 3x3)",
                          [this](std::string_view _value)
                          {
                              if (_value != "3x3" && _value != "5x5")
                                  throw std::invalid_argument("takes 3x3 or 5x5, not '" +
                                                              std::string(_value) + "'");
                              // Turns the leading digit into a number: '5' - '0' is 5. The check
                              // above leaves no other form.
                              boardSide = _value[0] - '0';
                          });
    // The minimum of 1 keeps 0 free to mean "not given", which Complete relies on; --win does the
    // same.
    _commandLine.AddValue("--pieces", "P", "pieces per player (default 3 on 3x3, 5 on 5x5)",
                          Int(piecesPerPlayer, 1, 12));
    _commandLine.AddValue("--win", "W", "pieces in a row that win (default 3 on 3x3, 4 on 5x5)",
                          Int(winRowCount, 1, 5));
    _commandLine.AddValue("--turn-cap", "T", "turns after which a round is a draw (default 200)",
                          Int(turnCap, 1, 1000000));
    _commandLine.AddValue("--timeout", "MS", "the computer's time-out (default 10000)",
                          Int(timeoutMs, 1, 600000));
    _commandLine.AddValue("--depth", "D", "the computer's search depth (default 20)", Int(depth, 0, 1000));
    _commandLine.AddValue("--seed", "S", "the first opponent's seed (default: from the clock)",
                          [this](std::string_view _value)
                          {
                              seed = static_cast<std::uint32_t>(ParseInt(_value, 0, 2147483647));
                              // Needed because 0 is a valid seed and can't stand for a missing
                              // one.
                              seeded = true;
                          });
    _commandLine.AddOperands(
        "OPPONENT", "specified (the game's computer, Normal), easy, hard, random or perfect (3x3 only); two",
        [this](std::string_view _value)
        {
            if (_value != "specified" && _value != "easy" && _value != "hard" && _value != "random" &&
                _value != "perfect")
                throw std::invalid_argument("unknown opponent '" + std::string(_value) + "'");
            opponents.emplace_back(_value);
        });
}

void ArenaOptions::Complete()
{
    if (opponents.size() != 2)
    {
        throw std::invalid_argument("name exactly two opponents");
    }
    // Chosen only now because --board may come after --pieces or --win.
    const int defaultPieces = boardSide == 3 ? 3 : 5;
    const int defaultWin = boardSide == 3 ? 3 : 4;
    piecesPerPlayer = piecesPerPlayer == 0 ? defaultPieces : piecesPerPlayer;
    winRowCount = winRowCount == 0 ? defaultWin : winRowCount;
    // On 3x3, 4 pieces each take 8 of 9 points and pass; 5 each would need 10 and are refused.
    if (2 * piecesPerPlayer > boardSide * boardSide)
    {
        throw std::invalid_argument("the board has no room for every piece");
    }
}

} // namespace TessikArena
