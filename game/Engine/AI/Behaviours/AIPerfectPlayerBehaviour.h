#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/AI/Perfect/PerfectPlayer.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/loop/Routine.h"
#include "runtime/object/Ref.h"

#include <memory>
#include <optional>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerController;

// The perfect opponent as a computer seat on a small board. Its turn reads the live board on the main
// thread (AISceneSnapshot), looks the best move up in the retrograde table built when the seat awakes, and
// presses through the player's MouseDownEvent like the computer: its piece first, then its point once
// the selection is announced, so the move input judges it like any player.
class AIPerfectPlayerBehaviour : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<PlayerController> playerController;

    void Init() override {}
    // Chooses the move for the board as it stands and presses on its piece.
    void PlayTurn();

protected:
    // Builds the table for the published board; std::invalid_argument for a board too large to solve.
    void Awake() override;

private:
    void HandleTurnStarted(Runtime::EventSender _sender, PlayerTurnStartedEventArgs& _args);
    void HandleSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args);
    Runtime::Routine PlayTurnRoutine();

    std::shared_ptr<const PerfectPlayer> table;
    std::optional<PlayerInputMouseDownEventArgs> inputMouseDownEventsArgs;
    // The point of the chosen move, pressed when the piece's selection arrives; the board's points
    // live as long as the scene.
    const LevelPropsTileData* target = nullptr;
    Runtime::EventHandler<PlayerTurnStartedEventArgs>* turnStartedEventToken = nullptr;
    Runtime::EventHandler<GamePieceSelectedEventArgs>* selectedEventHandlerToken = nullptr;
    std::mt19937 random{std::random_device{}()};
};

} // namespace Quorvel::Game::Tessik::Engine
