#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Game::Tessik::Engine
{

// Appends a snapshot of the whole board after every turn, coloured from the starting player's side
// (Green), to the board history of the tile controller's metadata.
class LevelPropsTilesStateRecorderBehaviour : public Core::Engine::BehaviourBase
{
public:
    void Init() override {}

protected:
    void Awake() override;

private:
    void HandleTurnEnded(Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args);
    void TileStatesRecorder();

    Runtime::EventHandler<GameplayTurnEndedEventArgs>* turnEndedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
