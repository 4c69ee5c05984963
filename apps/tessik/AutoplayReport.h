#pragma once

#include "core/Engine/GameState/GameStateEndedEventArgs.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabEventArgs.h"
#include "game/Engine/CellPosition.h"
#include "game/Engine/GamePiecesInARowType.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
class PlayerPropsGamePieceController;
} // namespace Quorvel::Game::Tessik::Engine

namespace Tessik
{

// Prints an autoplayed round on stdout: before the first move which seat plays which colour, each
// move as its turn ends (from -> to, a deploy as -> point), then the winner and how, the final board
// drawn in text and the winning row, and quits once no online work is in flight (the game-over upload and
// what follows it answered), so an autoplay never drops a call. A round that nobody wins within moveCap moves
// is called a draw.
class AutoplayReport : public Runtime::Component
{
public:
    static constexpr int moveCap = 200;
    // Online answers lead to further calls a frame or two later (a deferred hop each), so the run
    // ends only after this many frames in a row without a call in flight.
    static constexpr int onlineIdleFrames = 30;

    AutoplayReport() { ReceiveUpdates(true); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using PlayerController = Quorvel::Game::Tessik::Engine::PlayerController;
    using TurnEndedCallback = Runtime::EventCallback<Quorvel::Game::Tessik::Engine::PlayerTurnEndedEventArgs>;

    void PrintMove(const PlayerController& _mover,
                   const Quorvel::Game::Tessik::Engine::PlayerTurnEndedEventArgs& _args);
    void PrintResult(const Quorvel::Core::Engine::GameStateEndedEventArgs& _args);
    void PrintSeats() const;
    static void PrintBoard();
    static void PrintWinningRow(const PlayerController& _winner,
                                Quorvel::Game::Tessik::Engine::GamePiecesInARowType _rowType);

    void HandleGameOverServerUpdated(Runtime::EventSender,
                                     Quorvel::Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs&);

    int moves = 0;
    bool roundOver = false;
    int idleFrames = 0;
    std::vector<Runtime::Ref<PlayerController>> players;
    // Where each piece stood after its last move: a piece not found here is being deployed.
    std::unordered_map<const Quorvel::Game::Tessik::Engine::PlayerPropsGamePieceController*,
                       Quorvel::Game::Tessik::Engine::CellPosition>
        pieceCells;
    std::vector<std::unique_ptr<TurnEndedCallback>> turnEndedCallbacks; // one per player
    Runtime::EventCallback<Quorvel::Core::Engine::GameStateEndedEventArgs> gameStateEndedCallback{
        [this](Runtime::EventSender, Quorvel::Core::Engine::GameStateEndedEventArgs& _args)
        { PrintResult(_args); }};
    Runtime::EventCallback<Quorvel::Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs>
        gameOverServerUpdatedCallback{
            [this](Runtime::EventSender _sender,
                   Quorvel::Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs& _args)
            { HandleGameOverServerUpdated(_sender, _args); }};
};

// Hands every local seat of the loaded round to the computer and reports the round; from an online
// lobby, plays through the online flow (on the local network as _lan says: see OnlineAutoplay). False,
// with a message, when the scene is neither.
bool StartAutoplay(Runtime::World& _world, const std::string& _lan);

} // namespace Tessik
