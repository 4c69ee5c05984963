#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowEventArgs.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "runtime/events/EventHandler.h"

#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// Win detection: after every turn, tests the player who just moved (only the mover) for
// WinRowCount pieces in a row and announces a row at the gameplay hub.
class GameplayGamePiecesInARowBehaviour : public Core::Engine::BehaviourBase
{
public:
    void Init() override {}
    // The row the player's pieces on the board make, if any; the turn manager asks it too, so that a
    // move that decides the round starts no next turn.
    static GamePiecesInARowType AreGamePiecesInARow(const PlayerController& _player);

protected:
    void Awake() override;

private:
    void HandlePlayerTurnEnded(Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args);

    Runtime::EventHandler<GameplayTurnEndedEventArgs>* turnEndedEventHandlerToken = nullptr;
    std::optional<GameplayGamePiecesInARowEventArgs> gamePiecesInARowEventArgs;
};

} // namespace Quorvel::Game::Tessik::Engine
