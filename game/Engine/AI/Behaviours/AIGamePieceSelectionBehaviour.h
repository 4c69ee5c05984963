#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/AI/BestMoveProperties.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/loop/Routine.h"
#include "runtime/object/Ref.h"

#include <functional>
#include <optional>
#include <random>
#include <typeindex>
#include <unordered_map>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;
class PlayerPropsGamePieceController;

// Picks up the computer's piece when its turn starts. The phase's routine snapshots the board and
// runs the computer's piece routine (AIComputerDecision) on it, one wait per frame, then presses on
// the chosen piece through the player's MouseDownEvent; SelectedTile tells the point behaviour
// where a chosen line goes.
class AIGamePieceSelectionBehaviour : public Core::Engine::BehaviourBase
{
public:
    using PieceCallback = std::function<void(PlayerPropsGamePieceController&)>;
    using SelectGamePieceAlgorithm = Runtime::Routine (AIGamePieceSelectionBehaviour::*)(PieceCallback);

    Runtime::Ref<PlayerController> playerController;
    AISettings aiSettings;

    void Init() override {}
    // Starts the current phase's routine with the press on the chosen piece as its callback.
    void SelectGamePiece();
    // Makes the random fallbacks repeatable (the arena's player with the same seed draws alike).
    void Seed(std::uint32_t _seed) { random.seed(_seed); }

protected:
    void Awake() override;

private:
    void HandleTurnStarted(Runtime::EventSender _sender, PlayerTurnStartedEventArgs& _args);
    void InitEventArgs();
    void InitSelectGamePieceAlogrithms();
    // Faults the tree memory in on a worker, so the first decision runs as fast as later ones.
    void PrefaultTreeMemory() const;

    // The AI's first spare piece; with the last spare piece of the round, also the point that blocks
    // the opponent's winning line in the on-board phase to come.
    Runtime::Routine SelectPieceDeployPhase(PieceCallback _callback);
    // The best line over the AI's pieces, or a random movable piece and free neighbour on a time-out.
    Runtime::Routine SelectPieceOnBoardPhase(PieceCallback _callback);
    Runtime::Routine SelectPiece(bool _deployPhase, PieceCallback _callback);
    Runtime::Routine SelectAgainNextFrame();
    void PressOnGamePiece(PlayerPropsGamePieceController& _piece);

    std::optional<PlayerInputMouseDownEventArgs> inputMouseDownEventsArgs;
    std::unordered_map<std::type_index, SelectGamePieceAlgorithm> selectGamePieceAlgorithms;
    Runtime::EventHandler<PlayerTurnStartedEventArgs>* turnStartedEventToken = nullptr;
    std::mt19937 random{std::random_device{}()};
};

} // namespace Quorvel::Game::Tessik::Engine
