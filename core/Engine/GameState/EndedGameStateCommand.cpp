/*
 * Turns the stored end reason into the ended announcement, reusing one argument object for each
 * run.
 */
#include "core/Engine/GameState/EndedGameStateCommand.h"

#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateManager.h"

namespace Quorvel::Core::Engine
{

void EndedGameStateCommand::Execute(GameStateManager& _gameStateManager)
{
    // The arguments were made with this command as owner, so it names itself as caller.
    gameStateEndedEventArgs.SetEndGameType(this, EndGame);
    if (auto* controller = _gameStateManager.GetComponent<GameStateController>())
        controller->GameStateEnded(this, gameStateEndedEventArgs);
}

} // namespace Quorvel::Core::Engine
