/*
 * Keeps track of whose turn it is and moves the game from one turn to the next. Each change of
 * player goes through SetActivePlayerIndex, which shifts the old active player into
 * previousPlayer; the event arguments, the row check and the timeout result all read that pair.
 * The first game phase starts the first turn, then each completed move runs EndTurn, which
 * normally leads straight into StartTurn. The countdown, when there is one, is stopped and started
 * along with the turns and leads to EndGameByTimeout when it completes.
 */
#include "game/Engine/Players/PlayersTurnManager.h"

#include "core/Engine/GameState/EndGameController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Common/Hierarchy.h"
#include "game/Engine/Common/PauseWithTheGame.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Settings/GameSettingsManager.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

// The order in which the players are found here is the turn order, as activePlayerIndex is a
// position in this list. The event arguments are built once with this object as sender and
// refilled before each raise.
void PlayersTurnManager::OnSingletonAwake()
{
    for (PlayerController* player : ComponentsInSubtree<PlayerController>(Owner()))
    {
        players.emplace_back(player);
    }
    playerTurnStartedEventArgs.emplace(this);
    playerTurnEndedEventArgs.emplace(this);
    gameplayTurnStartedEventArgs.emplace(this);
    gameplayTurnEndedEventArgs.emplace(this);
    endGameTriggeredEventArgs.emplace(this);
}

// Runs after the players are collected, because both the subscriptions and the index need the
// list. previousPlayer is still null after this first selection, which HandleGamePhaseChanged
// relies on to recognise the first phase.
void PlayersTurnManager::Start()
{
    SubscribeToEvents();
    SetActivePlayerIndex(activePlayerIndex);
    startingPlayer = activePlayer;
    AllPlayersReady = true;
}

// Changes only the record of who started, not who is on turn. Start and the first phase change
// overwrite it with the active player, so a different value has to be set after them.
void PlayersTurnManager::StartingPlayer(PlayerController* _player)
{
    startingPlayer = _player;
}

// Walks the pieces each player holds at this moment, so the piece lists must be filled before; a
// piece added later would not end a turn.
void PlayersTurnManager::SubscribeToEvents()
{
    Core::CoreSystem::IDeferedEventQueueManager& queue = DeferedEventQueueManagerRef();
    for (const Runtime::Ref<PlayerController>& player : players)
    {
        for (const Runtime::Ref<PlayerPropsGamePieceController>& piece : player->MetaData()->GamePieces)
        {
            moveCompletedEventHandlerToken.push_back(&queue.Subscribe(
                *piece, piece->MoveCompletedEvent, this, &PlayersTurnManager::HandleMoveCompleted));
        }
    }
    GameplayController& gameplay = GameplayController::Required();
    gamePhaseChangedEventHandlerToken = &queue.Subscribe(gameplay, gameplay.GamePhaseChangedEvent, this,
                                                         &PlayersTurnManager::HandleGamePhaseChanged);
    Core::Engine::EndGameController& endGame = Core::Engine::EndGameController::Required();
    endGameTriggeredEventHandlerToken = &queue.Subscribe(endGame, endGame.EndGameTriggeredEvent, this,
                                                         &PlayersTurnManager::HandleEndGameTriggered);
    const GameSettings& settings = GameSettingsManager::Required().Settings();
    if (settings.EnablePlayerTurnTime())
    {
        // The timer is created before its event is subscribed to, and its mere existence is what
        // IsTurnTimeEnabled tests. With the turn time switched off it stays null and each clock
        // step is skipped.
        sessionCountDown =
            std::make_unique<Core::CoreSystem::CountDownTimer>(*this, settings.PlayerTurnTime());
        countdownCompletedEventHandlerToken =
            &queue.Subscribe(*this, sessionCountDown->CountDownCompletedEvent, this,
                             &PlayersTurnManager::HandleTimerCountDownCompleted);
        PauseWithTheGame(queue, Core::Engine::GameStateController::Required(), *sessionCountDown);
    }
}

// Accepts an index one past the end and wraps it to 0, so callers can simply pass the current
// index plus one. With two players, index 1 becomes 2, which is not below the count, and the first
// player is on turn again. The player list must not be empty.
void PlayersTurnManager::SetActivePlayerIndex(std::int32_t _index)
{
    previousPlayer = activePlayer;
    activePlayerIndex = _index;
    const auto playerCount = static_cast<std::int32_t>(players.size());
    if (_index < 0)
    {
        std::mt19937 random(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        // The inner call gets an index from 0 to the player count minus one and stores the choice
        // in activePlayerIndex; the last line then selects that same player again. activePlayer
        // has not changed before the inner call, so previousPlayer comes out the same both times.
        SetActivePlayerIndex(std::uniform_int_distribution<std::int32_t>(0, playerCount - 1)(random));
    }
    else if (_index >= playerCount)
    {
        activePlayerIndex = 0;
    }
    activePlayer = players[static_cast<std::size_t>(activePlayerIndex)];
}

// Announces the turn to the whole game first and then to the player. On the first turn
// previousPlayer is null, so the player's arguments name nobody before it.
void PlayersTurnManager::StartTurn()
{
    gameplayTurnStartedEventArgs->SetPlayer(this, activePlayer);
    GameplayController::Required().TurnStarted(this, *gameplayTurnStartedEventArgs);
    playerTurnStartedEventArgs->SetPreviousPlayer(this, previousPlayer);
    activePlayer->TurnStarted(this, *playerTurnStartedEventArgs);
    if (IsTurnTimeEnabled())
    {
        // A turn started again (online the master starts the first one twice) restarts its clock:
        // starting a running timer would leave two routines ticking it, at twice the speed.
        sessionCountDown->Stop();
        sessionCountDown->Start();
    }
}

void PlayersTurnManager::EndTurn(PlayerController*,
                                 PlayerPropsGamePieceController* _playerPropsGamePieceController)
{
    // The turn that ends is always the active player's, whoever the caller names.
    SetActivePlayerIndex(activePlayerIndex + 1);
    // The index has already moved on, so the mover is now previousPlayer and activePlayer is the
    // one who follows. Reading activePlayer here as the mover would swap the two in both events.
    gameplayTurnEndedEventArgs->SetPlayer(this, previousPlayer);
    GameplayController::Required().TurnEnded(this, *gameplayTurnEndedEventArgs);
    playerTurnEndedEventArgs->SetNextPlayer(this, activePlayer);
    playerTurnEndedEventArgs->SetGamePiece(this, _playerPropsGamePieceController);
    previousPlayer->TurnEnded(this, *playerTurnEndedEventArgs);
    if (IsTurnTimeEnabled())
    {
        sessionCountDown->Stop();
    }
    // A move that completes a row decides the round: nobody is on turn and no clock runs while the
    // win rules announce the end.
    if (GameplayGamePiecesInARowBehaviour::AreGamePiecesInARow(*previousPlayer) !=
        GamePiecesInARowType::NotInARow)
    {
        return;
    }
    StartTurn();
}

// Puts the given player back on turn without raising any turn-ended event. The clock stops first,
// so it is halted even when the player is not in the list and nothing else happens.
void PlayersTurnManager::TakeBackTurn(PlayerController& _player, PlayerController* _previous)
{
    if (IsTurnTimeEnabled())
    {
        sessionCountDown->Stop();
    }
    const auto found =
        std::ranges::find_if(players, [&](const auto& _seat) { return _seat.Get() == &_player; });
    if (found == players.end())
    {
        return;
    }
    SetActivePlayerIndex(static_cast<std::int32_t>(found - players.begin()));
    // SetActivePlayerIndex has just stored the player who was on turn as the previous one; after a
    // take-back that is wrong, so the caller's value replaces it before StartTurn passes it on.
    previousPlayer = _previous;
    StartTurn();
}

// The active player has run out of time. Does nothing once the game has ended, so a countdown that
// completes late cannot announce a second result.
void PlayersTurnManager::EndGameByTimeout()
{
    if (Core::Engine::GameStateManager::Required().State() == Core::Engine::GameState::Ended)
    {
        return;
    }
    // Moving on one seat makes the opponent activePlayer and the player who ran out
    // previousPlayer, the order in which the model takes them. If player 0 of two runs out, the
    // model gets player 1 first and player 0 second.
    SetActivePlayerIndex(activePlayerIndex + 1);
    endGameTriggeredEventArgs->SetEndGameType(
        this, std::make_shared<EndGameTimedOutModel>(activePlayer, previousPlayer));
    Core::Engine::EndGameController::Required().EndGameTriggered(this, *endGameTriggeredEventArgs);
}

void PlayersTurnManager::HandleMoveCompleted(Runtime::EventSender, GamePieceMoveCompletedEventArgs& _args)
{
    EndTurn(_args.PlayerController(), _args.PlayerPropsGamePieceController());
}

// previousPlayer is null until the index has been set a second time, normally by the first
// EndTurn, so it tells the first phase from later ones.
void PlayersTurnManager::HandleGamePhaseChanged(Runtime::EventSender, GamePhaseChangedEventArgs&)
{
    // Only the first phase starts a turn; later ones change the rules of the turn in progress.
    if (previousPlayer)
    {
        return;
    }
    startingPlayer = activePlayer;
    // While the flag is false the phase change only records the starting player, and StartTurn has
    // to be called from elsewhere.
    if (AllPlayersReady)
    {
        StartTurn();
    }
}

// Covers each way the game can end, so no countdown runs on and reports a timeout for a finished
// game.
void PlayersTurnManager::HandleEndGameTriggered(Runtime::EventSender,
                                                Core::Engine::EndGameTriggeredEventArgs&)
{
    if (IsTurnTimeEnabled())
    {
        sessionCountDown->Stop();
    }
}

void PlayersTurnManager::HandleTimerCountDownCompleted(Runtime::EventSender,
                                                       Core::CoreSystem::CountDownTimerCompletedEventArgs&)
{
    EndGameByTimeout();
}

} // namespace Quorvel::Game::Tessik::Engine
