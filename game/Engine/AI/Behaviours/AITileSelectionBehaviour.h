#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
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

class AILiveBoard;
class IAIMinMaxBoardStatesManager;
class PlayerController;

// Chooses the point once the computer's piece is selected, and presses on it. The phase's table
// entry prepares, on the main thread, the work its worker does; the routine polls for the point
// once per frame and, when the time-out comes first, presses on a random free point instead.
class AITileSelectionBehaviour : public Core::Engine::BehaviourBase
{
public:
    // A point index for the worker to publish, or none (then the time-out decides).
    using TileWork = std::function<std::optional<int>()>;
    using SelectGameTileAlgorithm = TileWork (AITileSelectionBehaviour::*)(const AILiveBoard&);

    Runtime::Ref<PlayerController> playerController;
    AISettings aiSettings;

    void Init() override {}

protected:
    void Awake() override;

private:
    void HandleSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args);
    void InitEventArgs();
    void InitSelectGamePieceAlogrithms();

    Runtime::Routine SelectGameTile();
    // The point the piece routine chose (its last-piece block), else the deploy search.
    TileWork SelectTileDeployPhase(const AILiveBoard& _board);
    // The point the piece routine chose, possibly none.
    TileWork SelectTileOnBoardPhase(const AILiveBoard& _board);
    // The deploy-phase search with _minMaxBoardStatesManager's scores, with its own time-out.
    TileWork SelectGameTile(const IAIMinMaxBoardStatesManager& _minMaxBoardStatesManager,
                            const AILiveBoard& _board);
    TileWork SelectedTileWork(const AILiveBoard& _board) const;

    std::optional<PlayerInputMouseDownEventArgs> inputMouseDownEventsArgs;
    std::unordered_map<std::type_index, SelectGameTileAlgorithm> selectGameTileAlgorithms;
    Runtime::EventHandler<GamePieceSelectedEventArgs>* selectedEventHandlerToken = nullptr;
    std::mt19937 random{std::random_device{}()};
};

} // namespace Quorvel::Game::Tessik::Engine
