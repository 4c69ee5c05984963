/*
 * Polls for a press each frame and forwards it to the player's controller, reusing one arguments
 * object created in Awake.
 */
#include "game/Engine/Input/PlayerInputManager.h"

#include "game/Engine/Input/PressedWorldPoint.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayersTurnManager.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerInputManager::Awake()
{
    mouseDownEventArgs.emplace(this, playerController);
}

void PlayerInputManager::Update()
{
    const PlayersTurnManager* turnManager = PlayersTurnManager::Instance();
    // Leaves before the press is read, so a press made during another player's turn is not
    // forwarded.
    if (turnManager == nullptr || turnManager->ActivePlayer() != playerController.Get())
    {
        return;
    }
    const std::optional<Runtime::Vector3> worldPoint = PressedWorldPoint(World());
    if (!worldPoint)
    {
        return;
    }
    // Both fields are rewritten before each raise because the object is shared between presses.
    mouseDownEventArgs->SetMousePosition(this, *worldPoint);
    mouseDownEventArgs->SetMouseButton(this, 0);
    playerController->MouseDown(this, *mouseDownEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
