/*
 * Keeps the difficulty as an integer under a single key, so a read has to check what it finds.
 */
#include "game/Engine/AI/AIDifficultyPreference.h"

#include "game/Engine/Preferences/PlayerPrefs.h"

namespace Quorvel::Game::Tessik::Engine
{

AIDifficulty AIDifficultyPreference::Stored()
{
    const int stored = PlayerPrefs::Store().GetInt(Key, static_cast<int>(AIDifficulty::Normal));
    // Relies on Easy and Perfect being the lowest and highest enumerators: 3 reads as Perfect, 4
    // or -1 as Normal.
    return stored >= static_cast<int>(AIDifficulty::Easy) && stored <= static_cast<int>(AIDifficulty::Perfect)
               ? static_cast<AIDifficulty>(stored)
               : AIDifficulty::Normal;
}

void AIDifficultyPreference::Store(AIDifficulty _difficulty)
{
    auto& store = PlayerPrefs::Store();
    store.SetInt(Key, static_cast<int>(_difficulty));
    store.Save();
}

} // namespace Quorvel::Game::Tessik::Engine
