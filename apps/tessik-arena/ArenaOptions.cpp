/*
 * Turns the argument list into a checked ArenaOptions, or throws std::invalid_argument with a text
 * meant for the user. Parse walks the arguments once, sorting them into opponent names and
 * option-value pairs, and lets ParseInt check the numbers. Defaults and checks that depend on the
 * board wait until the walk is over, so options and opponents may come in any order.
 */
#include "ArenaOptions.h"

#include <charconv>
#include <stdexcept>

namespace TessikArena
{

namespace
{
// The whole text has to be the number. from_chars takes no leading space or plus sign and stops at
// the first stray character, so "12x" leaves end short of the text's end and is refused. A number
// too big for int comes back as an error instead of wrapping.
int ParseInt(const std::string& _flag, const std::string& _text, int _min, int _max)
{
    int value = 0;
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc{} || end != _text.data() + _text.size() || value < _min || value > _max)
    {
        throw std::invalid_argument(_flag + " takes a whole number from " + std::to_string(_min) + " to " +
                                    std::to_string(_max) + ", not '" + _text + "'");
    }
    return value;
}
} // namespace

std::string ArenaOptions::Usage()
{
    return "usage: tessik-arena [--rounds N] [--board 3x3|5x5] [--pieces P] [--win W] [--turn-cap T]\n"
           "                    [--timeout MS] [--depth D] [--seed S] OPPONENT OPPONENT\n"
           "opponents: specified (the game's computer), random, perfect (3x3 only)\n";
}

ArenaOptions ArenaOptions::Parse(const std::vector<std::string>& _arguments)
{
    ArenaOptions options;
    for (std::size_t i = 0; i < _arguments.size(); ++i)
    {
        const std::string& argument = _arguments[i];
        // rfind from position 0 can match only at the very start, so this is a prefix test.
        if (argument.rfind("--", 0) != 0)
        {
            if (argument != "specified" && argument != "random" && argument != "perfect")
            {
                throw std::invalid_argument("unknown opponent '" + argument + "'");
            }
            options.opponents.push_back(argument);
            continue;
        }
        if (i + 1 >= _arguments.size())
        {
            throw std::invalid_argument(argument + " needs a value");
        }
        // The next argument is taken as the value even if it starts with dashes: "--rounds --seed"
        // hands "--seed" to ParseInt, which throws.
        const std::string& value = _arguments[++i];
        if (argument == "--rounds")
        {
            options.rounds = ParseInt(argument, value, 1, 1000000);
        }
        else if (argument == "--board")
        {
            if (value != "3x3" && value != "5x5")
            {
                throw std::invalid_argument("--board takes 3x3 or 5x5, not '" + value + "'");
            }
            // The check above leaves only two texts, so the first digit is the side: '5' - '0' is
            // 5.
            options.boardSide = value[0] - '0';
        }
        else if (argument == "--pieces")
        {
            // The minimum of 1 keeps 0 free to mean "not given", which is replaced by the board's
            // default below.
            options.piecesPerPlayer = ParseInt(argument, value, 1, 12);
        }
        else if (argument == "--win")
        {
            options.winRowCount = ParseInt(argument, value, 1, 5);
        }
        else if (argument == "--turn-cap")
        {
            options.turnCap = ParseInt(argument, value, 1, 1000000);
        }
        else if (argument == "--timeout")
        {
            options.timeoutMs = ParseInt(argument, value, 1, 600000);
        }
        else if (argument == "--depth")
        {
            options.depth = ParseInt(argument, value, 0, 1000);
        }
        else if (argument == "--seed")
        {
            options.seed = static_cast<std::uint32_t>(ParseInt(argument, value, 0, 2147483647));
            options.seeded = true;
        }
        else
        {
            throw std::invalid_argument("unknown option '" + argument + "'");
        }
    }
    if (options.opponents.size() != 2)
    {
        throw std::invalid_argument("name exactly two opponents");
    }
    const int defaultPieces = options.boardSide == 3 ? 3 : 5;
    const int defaultWin = options.boardSide == 3 ? 3 : 4;
    options.piecesPerPlayer = options.piecesPerPlayer == 0 ? defaultPieces : options.piecesPerPlayer;
    options.winRowCount = options.winRowCount == 0 ? defaultWin : options.winRowCount;
    // Both players' pieces have to fit at once. On 3x3, 4 each make 8 of 9 cells and pass, while 5
    // each make 10 and throw.
    if (2 * options.piecesPerPlayer > options.boardSide * options.boardSide)
    {
        throw std::invalid_argument("the board has no room for every piece");
    }
    return options;
}

} // namespace TessikArena
