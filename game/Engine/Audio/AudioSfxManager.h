#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "runtime/audio/AudioMixer.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/object/Ref.h"

#include <memory>
#include <string>

namespace Quorvel::Game::Tessik::Engine
{

// Applies the sound-effect preference to the effects mixer when its scene starts: its exposed
// volume goes to UpperVolumeBound when effects are on, LowerVolumeBound (silence) when off.
class AudioSfxManager : public Core::Engine::ManagerBaseSingleton<AudioSfxManager>
{
public:
    // Set in the scene: the mixer every effect plays through.
    std::shared_ptr<Runtime::AudioMixer> soundEfectMixer;
    float LowerVolumeBound = -80;
    float UpperVolumeBound = 0;
    std::string _OutputMixer = "Master";
    std::string masterVolume = "MasterVolume";

    void SetSoundEfectVolume();

protected:
    void OnSingletonAwake() override;

private:
    Runtime::Ref<Runtime::AudioSource> audioSource;
};

} // namespace Quorvel::Game::Tessik::Engine
