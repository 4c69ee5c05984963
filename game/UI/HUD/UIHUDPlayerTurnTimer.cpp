#include "game/UI/HUD/UIHUDPlayerTurnTimer.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"
#include "game/UI/HUD/TimerLabel.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDPlayerTurnTimer::Awake()
{
    const auto* settings = Engine::GameSettingsManager::Instance();
    // Missing settings hide the timer just as a disabled turn time does.
    Owner().SetActive(settings != nullptr && settings->Settings().EnablePlayerTurnTime());
}

void UIHUDPlayerTurnTimer::Update()
{
    const auto* turns = Engine::PlayersTurnManager::Instance();
    const auto* countDown = turns ? turns->SessionCountDown() : nullptr;
    if (countDown == nullptr)
    {
        return;
    }
    // Once the round is decided no clock runs, and none is shown.
    const auto* gameState = Core::Engine::GameStateManager::Instance();
    if (gameState != nullptr && gameState->State() == Core::Engine::GameState::Ended)
    {
        if (auto* text = timerText.Get(); text != nullptr && text->Owner().ActiveSelf())
        {
            text->Owner().SetActive(false);
        }
        return;
    }
    // Before the first turn starts the count-down still holds its full duration.
    TimerLabel::Show(timerText.Get(), countDown->Duration(), shownSeconds);
}

} // namespace Quorvel::Game::Tessik::UI
