#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"

namespace Quorvel::Core::UI
{

// The pause menu: while it is shown the game state is Paused and the time scale 0; its OK button
// (or hiding it any other way, leaving the scene included) resumes both.
class UIGameMenuPauseMenuBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::Button> okButton;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Whether showing the menu paused a running game, so hiding it resumes only what it paused
    // and never restarts a game that has ended.
    bool pausedGame = false;
};

} // namespace Quorvel::Core::UI
