#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Toggle.h"

namespace Quorvel::Game::Tessik::UI
{

// The options panel: two toggles for the stored sound preferences. The background toggle also
// mutes or unmutes the music that is playing.
class UIMainMenuOptionsPanelBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::Toggle> soundEfectToggle;
    Runtime::Ref<Runtime::Toggle> backgroundSoundToggle;

protected:
    void Awake() override;
    void OnEnable() override;
};

} // namespace Quorvel::Game::Tessik::UI
