/*
 * Turns the end of a game into the record of a round. The end event brings the winner, whose name,
 * id and moves are gathered with the kind of row and the board states into the statistics of the
 * session's newest frame. That same frame then joins the run's list for the session, and the
 * SessionController announces it. SessionManager must have opened the frame beforehand, or nothing
 * is recorded.
 */
#include "game/Engine/Game/Session/SessionFrameStatsBehaviour.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/Stats/EngineGameStateController.h"
#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "game/Engine/Game/Session/GlobalSessionManager.h"
#include "game/Engine/Game/Session/SessionController.h"
#include "game/Engine/Game/Session/SessionManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"

namespace Quorvel::Game::Tessik::Engine
{

void SessionFrameStatsBehaviour::Awake()
{
    AttachToController(Core::Engine::GameStateController::Instance());
    if (auto* controller = Core::Engine::EngineGameStateController())
    {
        gameStateEndedEventHandlerToken =
            &DeferedEventQueueManagerRef().Subscribe(*controller, controller->GameStateEndedEvent, this,
                                                     &SessionFrameStatsBehaviour::HandleGameStateEnded);
    }
}

void SessionFrameStatsBehaviour::HandleGameStateEnded(Runtime::EventSender,
                                                      Core::Engine::GameStateEndedEventArgs& _args)
{
    // An ending that isn't an EndGameBase names no winner and is skipped.
    if (const auto* endGame = dynamic_cast<const EndGameBase*>(_args.EndGame().get()))
    {
        UpdateStats(*endGame);
    }
}

void SessionFrameStatsBehaviour::UpdateStats(const EndGameBase& _endGameBase)
{
    auto* sessionManager = SessionManager::Instance();
    auto* config = sessionManager ? sessionManager->Config() : nullptr;
    auto* winner = _endGameBase.Player.Get();
    // Frames is empty before the first round opens and after a session reset; back() on an empty
    // list would be undefined.
    if (config == nullptr || config->Frames().empty() || winner == nullptr)
    {
        return;
    }
    const auto frame = config->Frames().back();

    SessionFrameStats stats;
    const auto* metaData = winner->MetaData();
    const auto* playerManager = winner->PlayerManager();
    stats.PlayerId = playerManager ? playerManager->ID() : 0;
    // Id -1 means AI. A winner without a player manager has id 0 and so counts as Player.
    stats.PlayerType =
        stats.PlayerId == -1 ? SessionFrameStats::WinnerType::AI : SessionFrameStats::WinnerType::Player;
    if (metaData)
    {
        stats.WinnerName = metaData->playerName;
        stats.PlayerMoves = metaData->PlayerMoves;
    }
    // Other endings, such as a timeout, keep the default NotInARow.
    if (const auto* row = dynamic_cast<const EndGameGamePiecesInARowModel*>(&_endGameBase))
    {
        stats.WinType = row->RowType;
    }
    if (const auto* tiles = LevelPropsTileController::Instance(); tiles && tiles->MetaData())
    {
        stats.BoardStates = tiles->MetaData()->BoardStates;
    }
    frame->Stats = std::move(stats);

    if (auto* global = GlobalSessionManager::Instance())
    {
        // Frames are listed here only once decided, so a round left undecided never reaches the
        // run's list.
        global->SessionFrames().GetOrAdd(config->SessionId()).push_back(frame);
    }
    if (auto* sessionController = SessionController::Instance())
    {
        // Comes last because StatSessionWins recounts the frames' Stats on this event and would
        // miss this round if they weren't set yet.
        SessionFrameUpdatedEventArgs args(frame);
        sessionController->FrameUpdate(this, args);
    }
}

} // namespace Quorvel::Game::Tessik::Engine
