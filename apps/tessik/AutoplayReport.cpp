#include "apps/tessik/AutoplayReport.h"

#include "apps/tessik/OnlineAutoplay.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Online/Multiplayer/Photon/MultiplayerCommonManager.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Online/Multiplayer/EndGameBoardsDifferModel.h"
#include "runtime/object/World.h"
#include "scenes/ComputerScene.h"

#include <cstdio>

namespace Tessik
{

using namespace Quorvel::Game::Tessik;

namespace
{
const char* RowName(Engine::GamePiecesInARowType _row)
{
    switch (_row)
    {
    case Engine::GamePiecesInARowType::Horizontal:
        return "a horizontal row";
    case Engine::GamePiecesInARowType::Vertical:
        return "a vertical row";
    case Engine::GamePiecesInARowType::Diagonal:
        return "a diagonal row";
    case Engine::GamePiecesInARowType::NotInARow:
        break;
    }
    return "no row";
}

const char* NameOf(const Engine::PlayerController* _player)
{
    return _player == nullptr ? "nobody" : _player->MetaData()->PlayerName().c_str();
}
} // namespace

void AutoplayReport::Awake()
{
    for (const auto& player : Engine::PlayersTurnManager::Instance()->Players())
    {
        PlayerController* mover = player.Get();
        auto& callback = turnEndedCallbacks.emplace_back(std::make_unique<TurnEndedCallback>(
            [this, mover](Runtime::EventSender, Engine::PlayerTurnEndedEventArgs& _args)
            { PrintMove(*mover, _args); }));
        mover->TurnEndedEvent.Subscribe(*callback);
        players.emplace_back(mover);
    }
    Quorvel::Core::Engine::GameStateController::Instance()->GameStateEndedEvent.Subscribe(
        gameStateEndedCallback);
    if (auto* stats = Quorvel::Core::Online::StatsPlayFabController::Instance())
        stats->GameOverServerUpdatedEvent.Subscribe(gameOverServerUpdatedCallback);
}

void AutoplayReport::OnDestroy()
{
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        if (PlayerController* player = players[i].Get())
        {
            player->TurnEndedEvent.Unsubscribe(*turnEndedCallbacks[i]);
        }
    }
    if (auto* controller = Quorvel::Core::Engine::GameStateController::Instance())
    {
        controller->GameStateEndedEvent.Unsubscribe(gameStateEndedCallback);
    }
    if (auto* stats = Quorvel::Core::Online::StatsPlayFabController::Instance())
        stats->GameOverServerUpdatedEvent.Unsubscribe(gameOverServerUpdatedCallback);
}

void AutoplayReport::PrintMove(const PlayerController& _mover, const Engine::PlayerTurnEndedEventArgs& _args)
{
    ++moves;
    const Engine::PlayerPropsGamePieceController* piece = _args.GamePiece();
    const Engine::LevelPropsTileData* tile = piece == nullptr ? nullptr : piece->MetaData()->TileData;
    if (tile != nullptr)
    {
        const Engine::CellPosition cell = tile->CellPosition();
        std::printf("move %d: %s to (%d, %d)\n", moves, NameOf(&_mover), cell.x, cell.y);
    }
    if (moves >= moveCap)
    {
        std::printf("result: draw, nobody won in %d moves\n", moveCap);
        World().RequestQuit();
    }
}

void AutoplayReport::PrintResult(const Quorvel::Core::Engine::GameStateEndedEventArgs& _args)
{
    const auto* reason = _args.EndGame().get();
    if (const auto* row = dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(reason))
    {
        std::printf("result: %s wins with %s after %d moves\n", NameOf(row->Player.Get()),
                    RowName(row->RowType), moves);
    }
    else if (const auto* timedOut = dynamic_cast<const Engine::EndGameTimedOutModel*>(reason))
    {
        std::printf("result: %s wins, the opponent ran out of time after %d moves\n",
                    NameOf(timedOut->Player.Get()), moves);
    }
    else if (dynamic_cast<const Online::Multiplayer::EndGameBoardsDifferModel*>(reason) != nullptr)
    {
        std::printf("result: draw, the two boards differed after %d moves\n", moves);
    }
    else
    {
        std::printf("result: the round ended after %d moves\n", moves);
    }
    std::fflush(stdout);
    roundOver = true;
}

void AutoplayReport::Update()
{
    if (!roundOver)
        return;
    idleFrames = Quorvel::Core::Online::PlayFabClientAPI::CallsInFlight() == 0 ? idleFrames + 1 : 0;
    if (idleFrames >= onlineIdleFrames)
        World().RequestQuit();
}

void AutoplayReport::HandleGameOverServerUpdated(
    Runtime::EventSender, Quorvel::Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs&)
{
    std::printf("online: game-over statistics recorded\n");
    std::fflush(stdout);
}

bool StartAutoplay(Runtime::World& _world)
{
    // Each line as it happens, also into a file or a pipe, for whoever follows the run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (Quorvel::Core::Online::Multiplayer::MultiplayerCommonManager::Instance() != nullptr &&
        Engine::PlayersTurnManager::Instance() == nullptr)
    {
        _world.CreateGameObject("OnlineAutoplay").AddComponent<OnlineAutoplay>();
        return true;
    }
    if (Engine::PlayersTurnManager::Instance() == nullptr ||
        Quorvel::Core::Engine::GameStateController::Instance() == nullptr)
    {
        std::fprintf(stderr, "tessik: --autoplay needs a scene with a round (Versus3x3, Computer3x3, ...) or "
                             "an online lobby\n");
        return false;
    }
    Scenes::HandHumanSeatsToComputer(_world, Engine::AISettings{});
    _world.CreateGameObject("Autoplay").AddComponent<AutoplayReport>();
    return true;
}

} // namespace Tessik
