#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Toggle.h"

namespace Quorvel::Game::Tessik::UI
{

// The options panel: toggles for the stored sound preferences and "Show advertisements". The
// background toggle also mutes or unmutes the music that is playing; the advertisements toggle sets
// the online manager's showAds and shows or hides the scene's advertisements at once.
class UIMainMenuOptionsPanelBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::Toggle> soundEfectToggle;
    Runtime::Ref<Runtime::Toggle> backgroundSoundToggle;
    Runtime::Ref<Runtime::Toggle> showAdsToggle;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Quorvel::Game::Tessik::UI
