/*
 * Applies the stored background-sound preference once, at start; if the music manager or the
 * preferences are missing, the music is left as it is.
 */
#include "game/Engine/Audio/BGMusicPreferenceBehaviour.h"

#include "game/Engine/Audio/BGMusicManager.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"

namespace Quorvel::Game::Tessik::Engine
{

void BGMusicPreferenceBehaviour::Start()
{
    auto* music = Core::Engine::BGMusicManager::Instance();
    const auto* prefs = PlayerPrefManager::Instance();
    if (music && prefs && !prefs->BackgroundSoundEnabled())
    {
        music->Mute();
    }
}

} // namespace Quorvel::Game::Tessik::Engine
