/*
 * Reads, checks and saves the turn time and copies it into the game settings. Both directions use
 * the same list of choices, so a stored 45 reads as 30 and a request to store 45 changes nothing.
 */
#include "game/Engine/Preferences/TurnTimePreference.h"

#include "game/Engine/Preferences/PlayerPrefs.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
bool IsChoice(int _seconds)
{
    return std::ranges::find(TurnTimePreference::Choices, _seconds) != TurnTimePreference::Choices.end();
}
} // namespace

int TurnTimePreference::Seconds()
{
    const int stored = PlayerPrefs::Store().GetInt(Key, Default);
    return IsChoice(stored) ? stored : Default;
}

void TurnTimePreference::Seconds(int _seconds)
{
    if (!IsChoice(_seconds))
    {
        return;
    }
    PlayerPrefs::Store().SetInt(Key, _seconds);
    PlayerPrefs::Store().Save();
}

void TurnTimePreference::ApplyTo(GameSettings& _settings)
{
    // At 0 only the switch is turned off and playerTurnTime keeps its earlier value, so code must
    // test the switch before using the time.
    const int seconds = Seconds();
    _settings.enablePlayerTurnTime = seconds > 0;
    if (seconds > 0)
    {
        _settings.playerTurnTime = seconds;
    }
}

} // namespace Quorvel::Game::Tessik::Engine
