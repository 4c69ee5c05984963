#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"

namespace Quorvel::Game::Tessik::UI
{

// The Take back button: takes moves back through the scene's TakeBackManager, and can be pressed only
// while a move may be taken back.
class UIHUDTakeBackBehaviour : public Runtime::Component
{
public:
    UIHUDTakeBackBehaviour() { ReceiveUpdates(true); }

protected:
    void Awake() override;
    void Update() override;

private:
    Runtime::Ref<Runtime::Button> button;
};

} // namespace Quorvel::Game::Tessik::UI
