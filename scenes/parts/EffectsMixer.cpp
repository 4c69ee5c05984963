/*
 * Builds the two process-wide mixers on first use and gives each slider's parameter its stored
 * volume.
 */
#include "scenes/parts/EffectsMixer.h"

#include "game/Engine/Preferences/PlayerPrefs.h"

namespace Quorvel::Game::Tessik::Scenes
{

const std::shared_ptr<Runtime::AudioMixer>& EffectsMixer()
{
    // The lambda runs once, on the first call, so the stored volume is read just then; a later
    // change has to be set on the mixer as well.
    static const auto mixer = []
    {
        auto created = std::make_shared<Runtime::AudioMixer>("Effects");
        created->ExposeVolume("MasterVolume", "Master");
        created->AddGroup("Effects");
        created->ExposeVolume(EffectsVolumeKey, "Effects");
        // Without a stored value the volume is 0 dB, which leaves the level unchanged.
        created->SetFloat(EffectsVolumeKey, Engine::PlayerPrefs::Store().GetFloat(EffectsVolumeKey, 0.0f));
        return created;
    }();
    return mixer;
}

const std::shared_ptr<Runtime::AudioMixer>& MusicMixer()
{
    static const auto mixer = []
    {
        auto created = std::make_shared<Runtime::AudioMixer>("Music");
        created->ExposeVolume(MusicVolumeKey, "Master");
        created->SetFloat(MusicVolumeKey, Engine::PlayerPrefs::Store().GetFloat(MusicVolumeKey, 0.0f));
        return created;
    }();
    return mixer;
}

} // namespace Quorvel::Game::Tessik::Scenes
