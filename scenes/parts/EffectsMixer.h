#pragma once

#include "runtime/audio/AudioMixer.h"

#include <memory>

namespace Quorvel::Game::Tessik::Scenes
{

// The stored volumes of the Options sliders, in decibels of the mixers' exposed parameters.
inline constexpr const char* EffectsVolumeKey = "EffectsVolume";
inline constexpr const char* MusicVolumeKey = "MusicVolume";

// One mixer for every effect of every scene, so the preferences apply wherever a sound plays:
// "Master" is switched by the effects toggle ("MasterVolume"), its child "Effects", where the
// effects play, follows the effects slider ("EffectsVolume").
const std::shared_ptr<Runtime::AudioMixer>& EffectsMixer();
// The music's mixer: "Master", its volume the music slider ("MusicVolume"). The music toggle
// mutes the music's source instead.
const std::shared_ptr<Runtime::AudioMixer>& MusicMixer();

} // namespace Quorvel::Game::Tessik::Scenes
