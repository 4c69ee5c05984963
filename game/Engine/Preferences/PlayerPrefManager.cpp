/*
 * Stores each switch as the integer 1 or 0; a key without a stored value reads as enabled through
 * the default of 1.
 */
#include "game/Engine/Preferences/PlayerPrefManager.h"

#include "game/Engine/Preferences/PlayerPrefs.h"

namespace Quorvel::Game::Tessik::Engine
{

bool PlayerPrefManager::Read(const char* _key)
{
    return PlayerPrefs::Store().GetInt(_key, 1) != 0;
}

void PlayerPrefManager::Write(const char* _key, bool _enabled)
{
    auto& store = PlayerPrefs::Store();
    store.SetInt(_key, _enabled ? 1 : 0);
    store.Save();
}

} // namespace Quorvel::Game::Tessik::Engine
