/*
 * Forwards presses of the button on its own object to the take-back manager, and polls that
 * manager to enable or disable the button.
 */
#include "game/UI/HUD/UIHUDTakeBackBehaviour.h"

#include "game/Engine/Gameplay/TakeBackManager.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDTakeBackBehaviour::Awake()
{
    button = GetComponent<Runtime::Button>();
    if (auto* pressed = button.Get())
    {
        pressed->onClick.AddListener(
            []
            {
                // Looked up at each press, so the listener holds no pointer that could go stale.
                if (auto* takeBack = Engine::TakeBackManager::Instance())
                {
                    takeBack->TakeBack();
                }
            });
    }
}

void UIHUDTakeBackBehaviour::Update()
{
    const auto* takeBack = Engine::TakeBackManager::Instance();
    // Without a manager the button is disabled.
    const bool possible = takeBack != nullptr && takeBack->CanTakeBack();
    if (auto* shown = button.Get(); shown != nullptr && shown->Interactable() != possible)
    {
        shown->Interactable(possible);
    }
}

} // namespace Quorvel::Game::Tessik::UI
