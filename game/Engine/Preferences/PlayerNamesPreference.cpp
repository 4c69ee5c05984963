/*
 * Cleans, limits and stores the names of the two seats. Reading and writing both pass through
 * Shown, so a stored value that breaks the rules is still cleaned when it is read.
 */
#include "game/Engine/Preferences/PlayerNamesPreference.h"

#include "game/Engine/Preferences/PlayerPrefs.h"

#include <string_view>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Strips spaces and tabs only. For "  Ann " the first kept index is 2 and the last is 4, so 4 - 2
// + 1 = 3 characters remain. The result points into the caller's text.
std::string_view Trimmed(std::string_view _name)
{
    const auto first = _name.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return _name.substr(first, _name.find_last_not_of(" \t") - first + 1);
}

// The first _limit code points of UTF-8 text (continuation bytes are 10xxxxxx).
std::string_view Cut(std::string_view _text, std::size_t _limit)
{
    std::size_t points = 0;
    for (std::size_t i = 0; i < _text.size(); ++i)
    {
        // Only the first byte of a character counts. With a limit of 16, the 17th such byte finds
        // points at 16 and the text ends just before it, so no character is split.
        if ((static_cast<unsigned char>(_text[i]) & 0xC0) != 0x80 && points++ == _limit)
            return _text.substr(0, i);
    }
    return _text;
}

// What a stored or typed name becomes on the banner.
std::string Shown(std::size_t _seat, std::string_view _name)
{
    // The first trim keeps leading blanks from using up the limit; the second removes a blank the
    // cut may leave at the end, as when the 16th character is a space.
    const std::string_view name = Trimmed(Cut(Trimmed(_name), PlayerNamesPreference::MaxLength));
    return name.empty() ? PlayerNamesPreference::Defaults[_seat] : std::string(name);
}
} // namespace

std::string PlayerNamesPreference::Name(std::size_t _seat)
{
    return Shown(_seat, PlayerPrefs::Store().GetString(Keys[_seat], Defaults[_seat]));
}

void PlayerNamesPreference::Name(std::size_t _seat, std::string_view _name)
{
    PlayerPrefs::Store().SetString(Keys[_seat], Shown(_seat, _name));
    PlayerPrefs::Store().Save();
}

} // namespace Quorvel::Game::Tessik::Engine
