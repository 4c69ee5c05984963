#pragma once

#include "runtime/audio/AudioMixer.h"

#include <memory>

namespace Quorvel::Game::Tessik::Scenes
{

// One mixer for every effect of every scene, so the preference applies wherever a sound plays.
inline const std::shared_ptr<Runtime::AudioMixer>& EffectsMixer()
{
    static const auto mixer = []
    {
        auto created = std::make_shared<Runtime::AudioMixer>("Effects");
        created->ExposeVolume("MasterVolume", "Master");
        return created;
    }();
    return mixer;
}

} // namespace Quorvel::Game::Tessik::Scenes
