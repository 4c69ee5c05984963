#pragma once

#include "core/Engine/GameState/EndGameBehaviourBase.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Game::Tessik::Engine
{

// Turns a reported row into the end of the game. It sits on the end-game controller, which stops its
// behaviours once the game has left Started, so a second row never ends the game twice.
class EndGameGamePiecesInARowBehaviour
    : public Core::Engine::EndGameBehaviourBase<EndGameGamePiecesInARowBehaviour>
{
public:
    void Init() override {}

protected:
    void OnSingletonAwake() override;
    void InitEventArgs() override;

private:
    void HandleGamePiecesInARow(Runtime::EventSender _sender, GameplayGamePiecesInARowEventArgs& _args);

    Runtime::EventHandler<GameplayGamePiecesInARowEventArgs>* gamePiecesInARowEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
