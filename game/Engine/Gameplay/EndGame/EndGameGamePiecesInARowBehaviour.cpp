/*
 * Links a found row to the end of the game: the row event from the GameplayController becomes an
 * end-game model naming the winner and the kind of row, which goes to the EndGameController.
 */
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowBehaviour.h"

#include "core/Engine/GameState/EndGameController.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Players/PlayerController.h"

#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

void EndGameGamePiecesInARowBehaviour::OnSingletonAwake()
{
    EndGameBehaviourBase::OnSingletonAwake();
    GameplayController& gameplay = GameplayController::Required();
    gamePiecesInARowEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(gameplay, gameplay.GamePiecesInARowEvent, this,
                                                 &EndGameGamePiecesInARowBehaviour::HandleGamePiecesInARow);
}

void EndGameGamePiecesInARowBehaviour::InitEventArgs()
{
    endGameTriggeredEventArgs.emplace(this);
}

void EndGameGamePiecesInARowBehaviour::HandleGamePiecesInARow(Runtime::EventSender,
                                                              GameplayGamePiecesInARowEventArgs& _args)
{
    // The event args are reused, but each row gets a model of its own. The args exist only after
    // InitEventArgs, so that has to run before the first row arrives.
    endGameTriggeredEventArgs->SetEndGameType(
        this, std::make_shared<EndGameGamePiecesInARowModel>(_args.Player(), _args.RowType()));
    Core::Engine::EndGameController::Required().EndGameTriggered(this, *endGameTriggeredEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
