/*
 * Connects three buttons to one optional question panel: the button on its own object goes through
 * Ask, the other two leave or dismiss the question.
 */
#include "game/UI/Menus/UILeaveGameBehaviour.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::UI
{

void UILeaveGameBehaviour::Awake()
{
    if (auto* button = GetComponent<Runtime::Button>())
    {
        button->onClick.AddListener([this] { Ask(); });
    }
    if (auto* button = leaveButton.Get())
    {
        button->onClick.AddListener([this] { Leave(); });
    }
    if (auto* button = stayButton.Get())
    {
        button->onClick.AddListener([this] { ShowQuestion(false); });
    }
    ShowQuestion(false);
}

void UILeaveGameBehaviour::OnDisable()
{
    // Otherwise a question left open would still be showing when the pause menu is opened again.
    ShowQuestion(false);
}

void UILeaveGameBehaviour::Ask()
{
    const auto* gameState = Core::Engine::GameStateManager::Instance();
    // With no game state manager there is no round to ask about, so it leaves at once.
    if (gameState == nullptr || gameState->State() == Core::Engine::GameState::Ended)
    {
        Leave();
        return;
    }
    ShowQuestion(true);
}

void UILeaveGameBehaviour::Leave()
{
    World().Scenes().LoadScene(sceneName);
}

void UILeaveGameBehaviour::ShowQuestion(bool _shown)
{
    if (auto* panel = confirmPanel.Get())
    {
        panel->SetActive(_shown);
    }
}

} // namespace Quorvel::Game::Tessik::UI
