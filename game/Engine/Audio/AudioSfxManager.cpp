/*
 * Routes the object's audio source into the effects mixer on awake, then sets the mixer's volume
 * from the player's preference.
 */
#include "game/Engine/Audio/AudioSfxManager.h"

#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "runtime/audio/MixerGroup.h"

namespace Quorvel::Game::Tessik::Engine
{

void AudioSfxManager::OnSingletonAwake()
{
    audioSource = GetComponent<Runtime::AudioSource>();
    if (audioSource && soundEfectMixer)
    {
        const auto groups = soundEfectMixer->FindMatchingGroups(_OutputMixer);
        if (!groups.empty())
        {
            audioSource->OutputAudioMixerGroup(groups.front());
        }
    }
    // Runs even without an audio source, because the volume belongs to the mixer.
    SetSoundEfectVolume();
}

void AudioSfxManager::SetSoundEfectVolume()
{
    if (!soundEfectMixer)
    {
        return;
    }
    // The scene builders create the PlayerPrefManager first; without one effects stay on.
    const auto* prefs = PlayerPrefManager::Instance();
    // The preference is read at each call, so a later change takes effect only when this runs
    // again.
    const bool enabled = prefs == nullptr || prefs->SoundEffectEnabled();
    soundEfectMixer->SetFloat(masterVolume, enabled ? UpperVolumeBound : LowerVolumeBound);
}

} // namespace Quorvel::Game::Tessik::Engine
