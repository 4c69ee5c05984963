/*
 * Announces each change of game phase on a timed menu. Awake subscribes to the gameplay
 * controller, Start hides the menu, and each phase event writes the phase's name and shows it
 * again.
 */
#include "game/UI/Panels/UIGamePhaseMenuBehaviour.h"

#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Gameplay/Phases/IGamePhase.h"
#include "runtime/object/GameObject.h"

#include <fmt/format.h>

namespace Quorvel::Game::Tessik::UI
{

void UIGamePhaseMenuBehaviour::Awake()
{
    Owner().SetActive(true);
    UIGameTimedMenuBehaviour::Awake();
    if (auto* controller = uiController.Get())
    {
        controller->AlwaysUpdate(true);
    }
    // Without a gameplay controller nothing is subscribed, so the menu stays hidden after Start.
    if (auto* gameplay = Engine::GameplayController::Instance())
    {
        gamePhaseChangedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe(*gameplay, gameplay->GamePhaseChangedEvent, this,
                                                     &UIGamePhaseMenuBehaviour::HandleGamePhaseChanged);
    }
}

void UIGamePhaseMenuBehaviour::Start()
{
    Owner().SetActive(false);
}

void UIGamePhaseMenuBehaviour::HandleGamePhaseChanged(Runtime::EventSender,
                                                      Engine::GamePhaseChangedEventArgs& _args)
{
    // A missing label or phase only skips the text; the menu is still shown. A phase named "Move"
    // gives "Phase - Move".
    if (phaseText && _args.GamePhase())
    {
        phaseText->Text(fmt::format("Phase - {0}", _args.GamePhase()->Name()));
    }
    Owner().SetActive(true);
}

} // namespace Quorvel::Game::Tessik::UI
