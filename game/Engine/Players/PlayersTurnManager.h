#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/Engine/GameState/EndGameTriggeredEventArgs.h"
#include "core/System/Timers/CountDownTimer.h"
#include "game/Engine/Gameplay/GamePhaseChangedEventArgs.h"
#include "game/Engine/Pieces/GamePieceMoveCompletedEventArgs.h"
#include "game/Engine/Players/GameplayTurnEndedEventArgs.h"
#include "game/Engine/Players/GameplayTurnStartedEventArgs.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerController;
class PlayerPropsGamePieceController;

// The turn cycle: picks who starts, starts a turn, ends it when the mover's piece has arrived and at
// once starts the next player's (unless the move made a row: then the round is decided and no turn
// starts), runs the optional per-turn time limit and ends the game when it runs out. Apart from that
// one question, wins, legality and phases meet it only through events.
class PlayersTurnManager : public Core::Engine::ManagerBaseSingleton<PlayersTurnManager>
{
public:
    PlayersTurnManager() = default;
    // One turn cycle per scene, not copied with the object.
    PlayersTurnManager(const PlayersTurnManager&) = delete;

    // Set in the scene; negative picks the starting player at random.
    std::int32_t activePlayerIndex = 0;
    bool AllPlayersReady = false;

    std::int32_t ActivePlayerIndex() const { return activePlayerIndex; }
    void ActivePlayerIndex(std::int32_t _index) { SetActivePlayerIndex(_index); }
    const std::vector<Runtime::Ref<PlayerController>>& Players() const { return players; }
    PlayerController* ActivePlayer() const { return activePlayer.Get(); }
    PlayerController* StartingPlayer() const { return startingPlayer.Get(); }
    PlayerController* PreviousPlayer() const { return previousPlayer.Get(); }
    // Exists only when the settings enable the turn time.
    Core::CoreSystem::CountDownTimer* SessionCountDown() const { return sessionCountDown.get(); }

    virtual void SubscribeToEvents();
    virtual void SetActivePlayerIndex(std::int32_t _index);
    virtual void StartTurn();
    virtual void EndTurn(PlayerController* _player,
                         PlayerPropsGamePieceController* _playerPropsGamePieceController);
    virtual void EndGameByTimeout();
    // After moves were taken back: _player is on turn again, with a fresh turn time, and _previous
    // (or nobody) made the move before.
    void TakeBackTurn(PlayerController& _player, PlayerController* _previous);

protected:
    // For a turn cycle whose starting player is decided elsewhere (the networked round's master).
    void StartingPlayer(PlayerController* _player);

    void OnSingletonAwake() override;
    void Start() override;

    virtual void HandleMoveCompleted(Runtime::EventSender _sender, GamePieceMoveCompletedEventArgs& _args);
    virtual void HandleGamePhaseChanged(Runtime::EventSender _sender, GamePhaseChangedEventArgs& _args);
    virtual void HandleEndGameTriggered(Runtime::EventSender _sender,
                                        Core::Engine::EndGameTriggeredEventArgs& _args);
    virtual void HandleTimerCountDownCompleted(Runtime::EventSender _sender,
                                               Core::CoreSystem::CountDownTimerCompletedEventArgs& _args);

private:
    bool IsTurnTimeEnabled() const { return sessionCountDown != nullptr; }

    std::vector<Runtime::Ref<PlayerController>> players;
    Runtime::Ref<PlayerController> activePlayer;
    Runtime::Ref<PlayerController> startingPlayer;
    Runtime::Ref<PlayerController> previousPlayer;
    std::unique_ptr<Core::CoreSystem::CountDownTimer> sessionCountDown;

    std::optional<PlayerTurnStartedEventArgs> playerTurnStartedEventArgs;
    std::optional<PlayerTurnEndedEventArgs> playerTurnEndedEventArgs;
    std::optional<GameplayTurnStartedEventArgs> gameplayTurnStartedEventArgs;
    std::optional<GameplayTurnEndedEventArgs> gameplayTurnEndedEventArgs;
    std::optional<Core::Engine::EndGameTriggeredEventArgs> endGameTriggeredEventArgs;

    // One per piece of every player.
    std::vector<Runtime::EventHandler<GamePieceMoveCompletedEventArgs>*> moveCompletedEventHandlerToken;
    Runtime::EventHandler<GamePhaseChangedEventArgs>* gamePhaseChangedEventHandlerToken = nullptr;
    Runtime::EventHandler<Core::Engine::EndGameTriggeredEventArgs>* endGameTriggeredEventHandlerToken =
        nullptr;
    Runtime::EventHandler<Core::CoreSystem::CountDownTimerCompletedEventArgs>*
        countdownCompletedEventHandlerToken = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
