#pragma once

#include "runtime/prefs/PreferenceStore.h"

#include <filesystem>

namespace Quorvel::Game::Tessik::Engine
{

// The game's one preference store, opened on first use in the user's data folder. Tests and
// tools point it at another folder first.
class PlayerPrefs
{
public:
    static Runtime::PreferenceStore& Store();
    // Reopens the store on _folder (saving the old one's changes first).
    static void UseFolder(const std::filesystem::path& _folder);
};

} // namespace Quorvel::Game::Tessik::Engine
