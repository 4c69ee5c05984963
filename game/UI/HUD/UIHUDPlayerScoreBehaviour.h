#pragma once

#include "game/Engine/Players/PlayerController.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// The rounds the player has won in the open session before this one, computed once at the first frame.
class UIHUDPlayerScoreBehaviour : public Runtime::Component
{
public:
    Runtime::Ref<Engine::PlayerController> playerController;
    Runtime::Ref<Runtime::TextLabel> scoreValueText;

protected:
    void Start() override;
};

} // namespace Quorvel::Game::Tessik::UI
