#pragma once

#include "game/Engine/Players/PlayerController.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <cstddef>

namespace Quorvel::Game::Tessik::UI
{

// The rounds the player has won in the open session, this one included as soon as it is decided.
class UIHUDPlayerScoreBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Engine::PlayerController> playerController;
    Runtime::Ref<Runtime::TextLabel> scoreValueText;

    UIHUDPlayerScoreBehaviour() { ReceiveUpdates(true); }

protected:
    // Counts again each frame (a session holds a handful of rounds) and writes only a change.
    void Update() override;

private:
    std::ptrdiff_t shownWins = -1;
};

} // namespace Quorvel::Game::Tessik::UI
