/*
 * Switches a player's banner colour and turn text between a highlighted and a normal look. Turn
 * events drive both through Show, which also records in shown whether the highlight is up. Update
 * reads that flag and ends a highlight for which no turn-end event arrives.
 */
#include "game/UI/HUD/UIHUDPlayerTurnBehaviour.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"

namespace Quorvel::Game::Tessik::UI
{

void UIHUDPlayerTurnBehaviour::Awake()
{
    auto* player = playerController.Get();
    AttachToController(player);
    if (player)
    {
        turnEndedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *player, player->TurnEndedEvent, this, &UIHUDPlayerTurnBehaviour::HandleTurnEnded);
        turnStartedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
            *player, player->TurnStartedEvent, this, &UIHUDPlayerTurnBehaviour::HandleTurnStarted);
    }
}

void UIHUDPlayerTurnBehaviour::Init()
{
    if (backgroundBanner)
    {
        // Must be read before the first highlight: taken later it could be the turn colour, and
        // the banner would never change back.
        defaultColor = backgroundBanner->Color();
    }
    if (turnText)
    {
        turnText->SetActive(false);
    }
}

void UIHUDPlayerTurnBehaviour::HandleTurnStarted(Runtime::EventSender, Engine::PlayerTurnStartedEventArgs&)
{
    Show(playerTurnColor, true);
}

void UIHUDPlayerTurnBehaviour::HandleTurnEnded(Runtime::EventSender, Engine::PlayerTurnEndedEventArgs&)
{
    Show(defaultColor, false);
}

void UIHUDPlayerTurnBehaviour::Update()
{
    // Show clears this flag, so the reset below runs once and not on every frame between turns.
    if (!shown)
    {
        return;
    }
    // A missing manager is no reason to end the highlight; each one is tested on its own.
    const auto* gameState = Core::Engine::GameStateManager::Instance();
    const auto* turns = Engine::PlayersTurnManager::Instance();
    // Nobody is on turn once the round is decided, and a taken-back turn passes without a turn end.
    if ((gameState != nullptr && gameState->State() == Core::Engine::GameState::Ended) ||
        (turns != nullptr && turns->ActivePlayer() != playerController.Get()))
    {
        Show(defaultColor, false);
    }
}

void UIHUDPlayerTurnBehaviour::Show(const Runtime::Color& _color, bool _turnText)
{
    shown = _turnText;
    if (backgroundBanner)
    {
        backgroundBanner->Color(_color);
    }
    if (turnText)
    {
        turnText->SetActive(_turnText);
    }
}

} // namespace Quorvel::Game::Tessik::UI
