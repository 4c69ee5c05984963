#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/AI/AIDifficulty.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/AI/Play/IPlayOpponent.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/loop/Routine.h"
#include "runtime/object/Ref.h"

#include <memory>
#include <optional>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerController;

// A computer seat of the Easy, Hard or Perfect difficulty (Normal is the two AI behaviours): the
// difficulty's player (MakePlayOpponent) made when the seat awakes. Its turn reads the live board
// on the main thread (AISceneSnapshot), chooses the move on a worker (Hard searches for up to its
// time-out) polled once per frame, and presses through the player's MouseDownEvent like the
// computer: its piece first, then its point once the selection is announced, so the move input
// judges it like any player.
class AIPlayOpponentBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<PlayerController> playerController;
    AIDifficulty difficulty = AIDifficulty::Perfect;
    AISettings aiSettings; // Hard's budget is its time-out

    void Init() override {}
    // Chooses the move for the board as it stands and presses on its piece.
    void PlayTurn();

protected:
    // Makes the player for the published board; std::invalid_argument for Perfect on a board too
    // large to solve.
    void Awake() override;
    // A search still running for this seat stops: leaving a Hard round frees its core at once.
    void OnDestroy() override;

private:
    void HandleTurnStarted(Runtime::EventSender _sender, PlayerTurnStartedEventArgs& _args);
    void HandleSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args);
    Runtime::Routine PlayTurnRoutine();

    // Shared with the worker of a turn, which may outlive the seat.
    std::shared_ptr<IPlayOpponent> opponent;
    std::optional<PlayerInputMouseDownEventArgs> inputMouseDownEventsArgs;
    // The point of the chosen move, pressed when the piece's selection arrives; the board's points
    // live as long as the scene.
    const LevelPropsTileData* target = nullptr;
    Runtime::EventHandler<PlayerTurnStartedEventArgs>* turnStartedEventToken = nullptr;
    Runtime::EventHandler<GamePieceSelectedEventArgs>* selectedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
