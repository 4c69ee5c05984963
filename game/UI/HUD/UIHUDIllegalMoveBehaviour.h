#pragma once

#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"
#include "game/Engine/Input/IllegalMoveEventArgs.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

#include <string_view>

namespace Quorvel::Game::Tessik::UI
{

// The notice shown for activeTime seconds after an illegal move; its title is set in the scene and
// reasonText says why the move is illegal.
class UIHUDIllegalMoveBehaviour : public Core::UI::UIGameTimedMenuBehaviour
{
public:
    Runtime::Ref<Runtime::TextLabel> reasonText;

    // What the player reads for each reason.
    static std::string_view ReasonText(Engine::IllegalMoveReason _reason);

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleIllegalMove(Runtime::EventSender _sender, Engine::IllegalMoveEventArgs& _args);

    Runtime::EventHandler<Engine::IllegalMoveEventArgs>* illegalMoveEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
