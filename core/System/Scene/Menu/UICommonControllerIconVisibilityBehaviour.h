#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/render/Renderer.h"
#include "runtime/ui/Button.h"

namespace Quorvel::Core::UI
{

// Shows a gamepad hint next to a button only while that button is selected and a gamepad is used.
class UICommonControllerIconVisibilityBehaviour : public Runtime::Component
{
public:
    UICommonControllerIconVisibilityBehaviour() { ReceiveUpdates(true); }

    Runtime::Ref<Runtime::Button> button;
    Runtime::Ref<Runtime::Renderer> rendererRef;

    // Also called when the button is selected.
    void Toggle();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override { Toggle(); }
    void OnDisable() override { Toggle(); }
};

} // namespace Quorvel::Core::UI
