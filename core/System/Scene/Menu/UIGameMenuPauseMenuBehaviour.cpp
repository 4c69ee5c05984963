/*
 * Ties the pause to the visibility of the menu's own object. OnEnable selects the OK button,
 * pauses the game state and stops scaled time; OnDisable restores state and time. A click on OK
 * only deactivates the owner, so every way of closing goes through OnDisable.
 */
#include "core/System/Scene/Menu/UIGameMenuPauseMenuBehaviour.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "core/System/Input/InputManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputModule.h"

namespace Quorvel::Core::UI
{

using Engine::GameState;
using Engine::GameStateManager;

void UIGameMenuPauseMenuBehaviour::Awake()
{
    if (auto* button = okButton.Get())
    {
        button->onClick.AddListener([this] { Owner().SetActive(false); });
    }
}

void UIGameMenuPauseMenuBehaviour::OnEnable()
{
    auto* eventSystem = Runtime::EventSystem::Current();
    const auto* inputManager = CoreSystem::InputManager::Instance();
    if (eventSystem && inputManager && inputManager->CurrentInputType() == CoreSystem::InputType::Controller)
    {
        if (auto* module = eventSystem->GetComponent<Runtime::InputModule>())
        {
            module->ForceModuleActive(true);
        }
    }
    if (auto* button = okButton.Get())
    {
        if (eventSystem)
        {
            eventSystem->SetSelectedGameObject(&button->Owner());
        }
        button->Select();
    }
    // Any state other than Ended becomes Paused, and OnDisable then sets Started, whichever state
    // came before.
    if (auto* manager = GameStateManager::Instance(); manager && manager->State() != GameState::Ended)
    {
        manager->SetState(GameState::Paused);
        pausedGame = true;
    }
    // Outside the state check, so time stops even without a manager or after the game has ended.
    // OnDisable sets the scale to 1 rather than to its earlier value.
    World().Time().TimeScale(0);
}

void UIGameMenuPauseMenuBehaviour::OnDisable()
{
    if (auto* manager = GameStateManager::Instance(); manager && pausedGame)
    {
        manager->SetState(GameState::Started);
    }
    pausedGame = false;
    World().Time().TimeScale(1);
}

} // namespace Quorvel::Core::UI
