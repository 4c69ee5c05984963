#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "core/System/Input/InputType.h"

namespace Quorvel::Core::CoreSystem
{

// Follows which kind of input the player is using, so menus can focus a control for a gamepad
// and show its hints.
class InputManager : public Engine::GameObjectSingleton<InputManager>
{
public:
    InputManager() { ReceiveUpdates(true); }

    InputType CurrentInputType() const { return currentInputType; }

protected:
    void Start() override;
    void Update() override;

private:
    void SetInputType(InputType _type);

    InputType currentInputType = InputType::Controller;
};

} // namespace Quorvel::Core::CoreSystem
