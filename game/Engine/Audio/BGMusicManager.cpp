/*
 * Collects the audio sources of its own object once on awake, then mutes them together or one by
 * clip name. Sources added later are not in the list, and empty references are skipped.
 */
#include "game/Engine/Audio/BGMusicManager.h"

#include "runtime/audio/AudioClip.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::Engine
{

void BGMusicManager::OnSingletonAwake()
{
    for (auto* source : Owner().GetComponents<Runtime::AudioSource>())
    {
        audioSources.emplace_back(source);
    }
}

void BGMusicManager::Mute()
{
    for (auto& source : audioSources)
    {
        if (source)
        {
            source->Mute(true);
        }
    }
    areAllAudioSourcesMuted = true;
}

void BGMusicManager::UnMute()
{
    for (auto& source : audioSources)
    {
        if (source)
        {
            source->Mute(false);
        }
    }
    areAllAudioSourcesMuted = false;
}

void BGMusicManager::Mute(std::string_view _clipName)
{
    SetMute(_clipName, true);
}

void BGMusicManager::UnMute(std::string_view _clipName)
{
    SetMute(_clipName, false);
}

// Stops at the first match, and an unknown name changes nothing. The areAllAudioSourcesMuted flag
// is left alone, as it follows only the calls without a name.
void BGMusicManager::SetMute(std::string_view _clipName, bool _mute)
{
    for (auto& source : audioSources)
    {
        if (source && source->Clip() && source->Clip()->Name() == _clipName)
        {
            source->Mute(_mute);
            return;
        }
    }
}

} // namespace Quorvel::Core::Engine
