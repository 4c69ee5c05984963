/*
 * Declares a timed menu with a single label, which subscribes in Awake, starts hidden, and is
 * filled and shown by its private phase-change handler.
 */
#pragma once

#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"
#include "game/Engine/Gameplay/GamePhaseChangedEventArgs.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Game::Tessik::UI
{

// "Phase - {0}" for activeTime seconds at every phase change.
class UIGamePhaseMenuBehaviour : public Core::UI::UIGameTimedMenuBehaviour
{
public:
    // Optional: without it the object is still shown at a phase change, just with no text written.
    Runtime::Ref<Runtime::TextLabel> phaseText;

protected:
    void Awake() override;
    void Start() override;

private:
    void HandleGamePhaseChanged(Runtime::EventSender _sender, Engine::GamePhaseChangedEventArgs& _args);

    // Stays null when Awake finds no GameplayController.
    Runtime::EventHandler<Engine::GamePhaseChangedEventArgs>* gamePhaseChangedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::UI
