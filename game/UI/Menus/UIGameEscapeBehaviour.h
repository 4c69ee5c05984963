#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// In a game, the escape input opens the pause menu (and closes it again) instead of leaving the
// game: it tells the run's scene manager that this scene answers the escape input itself.
class UIGameEscapeBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Runtime::GameObject> pauseMenu;
    std::string inputEscapeName = "Escape";

    UIGameEscapeBehaviour() { ReceiveUpdates(true); }

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Quorvel::Game::Tessik::UI
