/*
 * Claims the escape input for this scene, then toggles the pause menu on each press.
 */
#include "game/UI/Menus/UIGameEscapeBehaviour.h"

#include "core/System/Scene/GlobalSceneManager.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::UI
{

void UIGameEscapeBehaviour::Awake()
{
    if (auto* scenes = Core::CoreSystem::GlobalSceneManager::Instance())
    {
        scenes->escapeHandler = this;
    }
}

void UIGameEscapeBehaviour::Update()
{
    const auto& input = World().Input();
    auto* menu = pauseMenu.Get();
    // HasAxis is tested first, so a name the input setup does not define is never queried as a
    // button.
    if (menu != nullptr && input.HasAxis(inputEscapeName) && input.GetButtonDown(inputEscapeName))
    {
        menu->SetActive(!menu->ActiveSelf());
    }
}

} // namespace Quorvel::Game::Tessik::UI
