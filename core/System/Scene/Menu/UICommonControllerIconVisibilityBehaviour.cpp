/*
 * Polls once per frame: Update compares the event system's selected object with the button's
 * owner, hands a match to Toggle, and hides the renderer otherwise. Toggle follows the input type
 * alone and ignores the selection. Start and OnEnable do the same, so an unselected icon may be
 * visible until the next Update hides it.
 */
#include "core/System/Scene/Menu/UICommonControllerIconVisibilityBehaviour.h"

#include "core/System/Input/InputManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/ui/EventSystem.h"

namespace Quorvel::Core::UI
{
namespace
{

bool UsingController()
{
    const auto* inputManager = CoreSystem::InputManager::Instance();
    return inputManager && inputManager->CurrentInputType() == CoreSystem::InputType::Controller;
}

} // namespace

void UICommonControllerIconVisibilityBehaviour::Start()
{
    if (auto* renderer = rendererRef.Get())
    {
        renderer->Enabled(UsingController());
    }
}

void UICommonControllerIconVisibilityBehaviour::Update()
{
    const auto* eventSystem = Runtime::EventSystem::Current();
    if (eventSystem && button && eventSystem->CurrentSelected() == &button->Owner())
    {
        Toggle();
    }
    else if (auto* renderer = rendererRef.Get())
    {
        renderer->Enabled(false);
    }
}

void UICommonControllerIconVisibilityBehaviour::Toggle()
{
    auto* renderer = rendererRef.Get();
    if (renderer == nullptr)
    {
        return;
    }
    const bool controller = UsingController();
    // Enabled is written only when it has to change, so calling Toggle every frame is harmless.
    if (!renderer->Enabled() && controller)
    {
        renderer->Enabled(true);
    }
    else if (renderer->Enabled() && !controller)
    {
        renderer->Enabled(false);
    }
}

} // namespace Quorvel::Core::UI
