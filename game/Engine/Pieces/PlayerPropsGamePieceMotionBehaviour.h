#pragma once

#include "game/Engine/Pieces/GamePieceMoveCompletedEventArgs.h"
#include "game/Engine/Pieces/GamePieceMoveEventArgs.h"
#include "game/Engine/Pieces/GamePieceUnSelectedEventArgs.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceBehaviourBase.h"
#include "runtime/events/EventHandler.h"

#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;

// Carries out moves: takes the point at once when the order arrives, then slides the piece there at
// its speed and announces the arrival, which ends the turn.
class PlayerPropsGamePieceMotionBehaviour : public PlayerPropsGamePieceBehaviourBase
{
public:
    // World units per second.
    float speed = 1.0f;
    Runtime::Ref<PlayerController> playerController;

    void Init() override;
    void BehaviourUpdate() override;

protected:
    void Awake() override;

private:
    void HandleMove(Runtime::EventSender _sender, GamePieceMoveEventArgs& _args);
    void DestinationArrived();

    std::optional<GamePieceUnSelectedEventArgs> gamePieceUnSelectedEventArgs;
    std::optional<GamePieceMoveCompletedEventArgs> gamePieceMoveCompletedEventArgs;
    Runtime::EventHandler<GamePieceMoveEventArgs>* moveEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
