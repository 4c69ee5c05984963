#pragma once

#include "runtime/audio/AudioMixer.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Slider.h"

#include <memory>
#include <string>

namespace Quorvel::Game::Tessik::Scenes
{

// Binds an Options slider to an exposed volume of a mixer: the slider shows the volume in decibels,
// moving it sets the volume at once and stores it under the parameter's name (saved when the slider
// goes away). Its lowest step is silence.
class MixerVolumeSlider : public Runtime::Component
{
public:
    static constexpr float LowestDb = -40.0f; // below it the ear hears next to nothing: the step is silence

    Runtime::Ref<Runtime::Slider> slider;
    std::shared_ptr<Runtime::AudioMixer> mixer;
    std::string parameter;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Runtime::ListenerList<float>::Id listener = 0;
};

} // namespace Quorvel::Game::Tessik::Scenes
