/*
 * Polls input once per frame and turns a new press into a world point for the player's MouseDown.
 * Awake builds one event object that each press refills, so it must run before Update. Frames out
 * of turn, without a press or without a main camera end early.
 */
#include "game/Engine/Input/PlayerInputManager.h"

#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerInputManager::Awake()
{
    mouseDownEventArgs.emplace(this, playerController);
}

void PlayerInputManager::Update()
{
    const PlayersTurnManager* turnManager = PlayersTurnManager::Instance();
    if (turnManager == nullptr || turnManager->ActivePlayer() != playerController.Get())
    {
        return;
    }
    const Runtime::InputState& input = World().Input();
    Runtime::Vector3 screenPoint;
    // A touch that has just begun wins over the mouse; a held one is no longer Began and falls
    // through to the mouse test.
    if (input.TouchCount() > 0 && input.GetTouch(0).phase == Runtime::TouchPhase::Began)
    {
        const Runtime::Vector2 touch = input.GetTouch(0).position;
        screenPoint = {touch.x, touch.y, 0.0f};
    }
    else if (input.GetMouseButtonDown(0))
    {
        screenPoint = input.MousePosition();
    }
    else
    {
        return;
    }
    const Runtime::Camera* camera = Runtime::Camera::Main(World());
    if (camera == nullptr)
    {
        return;
    }
    mouseDownEventArgs->SetMousePosition(this, camera->ScreenToWorldPoint(screenPoint));
    mouseDownEventArgs->SetMouseButton(this, 0);
    playerController->MouseDown(this, *mouseDownEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
