#pragma once

#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// Reads a human player's touch or mouse press, only while it is that player's turn, and raises it as a
// world point on the player's MouseDownEvent. Takes its own per-frame call from the engine.
class PlayerInputManager : public Runtime::Component
{
public:
    Runtime::Ref<PlayerController> playerController;

    PlayerInputManager() { ReceiveUpdates(true); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<PlayerInputMouseDownEventArgs> mouseDownEventArgs;
};

} // namespace Quorvel::Game::Tessik::Engine
