/*
 * Loads a scene from either a button click or a named input, both ending in the virtual DoOnClick,
 * so a subclass's override serves both. Awake must run before OnEnable and Update, which use the
 * timer it creates without a check. OnEnable starts the delay that must complete before the input
 * counts.
 */
#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::UI
{

void UICommonButtonLoadSceneBehaviour::Awake()
{
    AttachToController(uiController.Get());
    button = GetComponent<Runtime::Button>();
    if (button)
    {
        button->onClick.AddListener([this] { DoOnClick(); });
    }
    actionInputDelayTimer = std::make_unique<CoreSystem::CountDownTimer>(*this, actionInputDelayTime);
    // Only its completed flag is read.
    actionInputDelayTimer->CountDownCompletedEvent.Subscribe(actionInputDelayCompleted);
}

void UICommonButtonLoadSceneBehaviour::OnEnable()
{
    actionInputDelayTimer->Start();
}

void UICommonButtonLoadSceneBehaviour::Update()
{
    const auto& input = World().Input();
    // HasAxis is tested before GetButton, so an unconfigured name is never passed on.
    if (!actionInput.empty() && actionInputDelayTimer->IsCompleted() && input.HasAxis(actionInput) &&
        input.GetButton(actionInput))
    {
        DoOnClick();
    }
}

void UICommonButtonLoadSceneBehaviour::DoOnClick()
{
    ShowLoadingText();
    World().Scenes().LoadScene(sceneName);
}

void UICommonButtonLoadSceneBehaviour::ShowLoadingText()
{
    // The mesh takes precedence: loadingText is used only when there is no mesh, and with neither
    // nothing is shown.
    if (auto* mesh = loadingTextMesh.Get())
    {
        mesh->Text(loadingString);
    }
    else if (auto* text = loadingText.Get())
    {
        text->Text(loadingString);
    }
}

} // namespace Quorvel::Core::UI
