/*
 * Switches the game phase: stores the new one first, then announces it through the
 * GameplayController with event args built afresh for each change.
 */
#include "game/Engine/Gameplay/GameplayManager.h"

#include "game/Engine/Gameplay/GameplayController.h"

namespace Quorvel::Game::Tessik::Engine
{

void GameplayManager::Phase(const IGamePhase* _phase)
{
    phase = _phase;
    gamePhaseChangedEventArgs = std::make_unique<GamePhaseChangedEventArgs>(this, _phase);
    GameplayController::Required().GamePhaseChanged(this, *gamePhaseChangedEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
