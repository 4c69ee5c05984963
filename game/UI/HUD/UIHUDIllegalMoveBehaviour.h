#pragma once

#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"
#include "game/Engine/Input/IllegalMoveEventArgs.h"

namespace Quorvel::Game::Tessik::UI
{

// The notice shown for activeTime seconds after an illegal move; its text is set in the scene.
class UIHUDIllegalMoveBehaviour : public Core::UI::UIGameTimedMenuBehaviour
{
protected:
    void Awake() override;
    void Start() override;

private:
    void HandleIllegalMove(Runtime::EventSender _sender, Engine::IllegalMoveEventArgs& _args);

    Runtime::EventHandler<Engine::IllegalMoveEventArgs>* illegalMoveEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
