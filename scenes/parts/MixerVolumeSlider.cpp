/*
 * Shows the mixer's current level on the slider at wake-up, then passes every later move to the
 * mixer and the preference store, which is saved on disable.
 */
#include "scenes/parts/MixerVolumeSlider.h"

#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/MixerGroup.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Scenes
{

void MixerVolumeSlider::Awake()
{
    Runtime::Slider* control = slider.Get();
    if (control == nullptr || mixer == nullptr)
        return;
    // Range and value are set before the listener is added, so this set-up stores nothing.
    control->Range(LowestDb, 0.0f);
    control->WholeNumbers(true);
    float db = 0.0f;
    mixer->GetFloat(parameter, db);
    control->SetValueWithoutNotify(std::max(db, LowestDb));
    listener = control->onValueChanged.AddListener(
        [this](float _value)
        {
            // At -40 the store, too, gets SilenceDb.
            const float db = _value <= LowestDb ? Runtime::MixerGroup::SilenceDb : _value;
            mixer->SetFloat(parameter, db);
            Engine::PlayerPrefs::Store().SetFloat(parameter, db);
        });
}

void MixerVolumeSlider::OnDisable()
{
    Engine::PlayerPrefs::Store().Save();
}

void MixerVolumeSlider::OnDestroy()
{
    if (Runtime::Slider* control = slider.Get())
        control->onValueChanged.RemoveListener(listener);
}

} // namespace Quorvel::Game::Tessik::Scenes
