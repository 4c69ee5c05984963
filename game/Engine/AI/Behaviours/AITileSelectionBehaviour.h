#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/loop/Routine.h"
#include "runtime/object/Ref.h"

#include <optional>
#include <random>
#include <typeindex>
#include <unordered_map>

namespace Quorvel::Game::Tessik::Engine
{

class AISceneSnapshot;
class IAIMinMaxBoardStatesManager;
class PlayerController;

// Chooses the point once the computer's piece is selected, and presses on it. The phase's table
// entry runs the computer's point routine (AIComputerDecision) on a snapshot taken on the main
// thread, one wait per frame: the point the piece routine chose, the deploy search's point, or on a
// time-out a random free point.
class AITileSelectionBehaviour : public Core::Engine::BehaviourBase
{
public:
    using SelectGameTileAlgorithm = Runtime::Routine (AITileSelectionBehaviour::*)(const AISceneSnapshot&);

    Runtime::Ref<PlayerController> playerController;
    AISettings aiSettings;

    void Init() override {}
    // Makes the random choices repeatable (the arena's player with the same seed draws alike).
    void Seed(std::uint32_t _seed) { random.seed(_seed); }

protected:
    void Awake() override;

private:
    void HandleSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args);
    void InitEventArgs();
    void InitSelectGamePieceAlogrithms();

    void SelectGameTile();
    // The point the piece routine chose (its last-piece block), else the deploy search.
    Runtime::Routine SelectTileDeployPhase(const AISceneSnapshot& _board);
    // The point the piece routine chose, possibly none (then the time-out decides).
    Runtime::Routine SelectTileOnBoardPhase(const AISceneSnapshot& _board);
    // The point routine with _minMaxBoardStatesManager's scores for the deploy search.
    Runtime::Routine SelectGameTile(const IAIMinMaxBoardStatesManager& _minMaxBoardStatesManager,
                                    const AISceneSnapshot& _board, bool _deployPhase);

    std::optional<PlayerInputMouseDownEventArgs> inputMouseDownEventsArgs;
    std::unordered_map<std::type_index, SelectGameTileAlgorithm> selectGameTileAlgorithms;
    Runtime::EventHandler<GamePieceSelectedEventArgs>* selectedEventHandlerToken = nullptr;
    std::mt19937 random{std::random_device{}()};
};

} // namespace Quorvel::Game::Tessik::Engine
