#pragma once

#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/Engine/Stats/StatKind.h"
#include "game/Engine/Players/PlayerController.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Game::Tessik::Engine
{

// 1 when playerController won the game that just ended, else 0; not ready until the game ends.
class StatCurrentGameWin : public Core::Engine::StatKind<StatCurrentGameWin>
{
public:
    Runtime::Ref<PlayerController> playerController;

protected:
    void Awake() override;
    virtual void HandleGameStateEnded(Runtime::EventSender _sender,
                                      Core::Engine::GameStateEndedEventArgs& _args);

private:
    Runtime::EventHandler<Core::Engine::GameStateEndedEventArgs>* gameStateEndedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
