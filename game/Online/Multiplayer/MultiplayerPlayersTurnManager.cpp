/*
 * Runs the turns of a networked round from the master client: game events are acted on there, sent
 * out as remote calls, and the calls drive the inherited turn logic on both devices. A ready
 * handshake comes first, then the active player, the starting player and the first turn. Each
 * completed move follows as NetworkEndTurn with a digest of the board, and a device whose board
 * differs ends its own round. Calls name players by view id, which the two maps filled in
 * HandlePlayerInstantiated translate to and from local controllers.
 */
#include "game/Online/Multiplayer/MultiplayerPlayersTurnManager.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "core/Engine/GameState/EndGameController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "core/System/Logging/Logging.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowBehaviour.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Online/Multiplayer/EndGameBoardsDifferModel.h"
#include "game/Online/Multiplayer/MultiplayerPlayerController.h"
#include "game/Online/Multiplayer/NetworkBoardDigest.h"
#include "runtime/object/GameObject.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

namespace RoomService = Core::Online::Multiplayer::RoomService;
using Core::CoreSystem::Logging;
using Core::Online::Multiplayer::PhotonNetwork;
using RoomService::RpcTarget;

namespace
{

// The call's arguments as the given types, or none when their number or a type differs.
template <class... T, std::size_t... I>
std::optional<std::tuple<T...>> ArgumentsOf(const RoomService::RemoteCallEvent& _call,
                                            std::index_sequence<I...>)
{
    // An argument of another type gives a null pointer here instead of an exception. The types
    // must match exactly, with no conversion between integer widths. Indexing stays in range
    // because the overload below has already compared the counts.
    const std::tuple<const T*...> found{std::get_if<T>(&_call.arguments[I])...};
    const bool complete =
        std::apply([](const auto*... _values) { return ((_values != nullptr) && ...); }, found);
    if (!complete)
    {
        return std::nullopt;
    }
    // The values are copied out, so the result does not point into the call.
    return std::apply([](const auto*... _values) { return std::tuple<T...>{*_values...}; }, found);
}

template <class... T> std::optional<std::tuple<T...>> ArgumentsOf(const RoomService::RemoteCallEvent& _call)
{
    // The count is checked before any argument is read: a NetworkEndTurn call with three arguments
    // instead of four is turned down here.
    if (_call.arguments.size() != sizeof...(T))
    {
        return std::nullopt;
    }
    return ArgumentsOf<T...>(_call, std::index_sequence_for<T...>{});
}

} // namespace

void MultiplayerPlayersTurnManager::OnSingletonAwake()
{
    PlayersTurnManager::OnSingletonAwake();
    photonView = Owner().GetComponent<Core::Online::Multiplayer::PhotonView>();
    boardsDifferEventArgs.emplace(this);
    if (auto* controller = MultiplayerPlayerController::Instance())
    {
        // Both players may be announced within one frame; each is seen.
        playerInstantiatedEventHandlerToken =
            &DeferedEventQueueManagerRef().AddStackableEvent<MultiplayerPlayerInstantiatedEventArgs>(
                [this](Runtime::EventSender _sender, MultiplayerPlayerInstantiatedEventArgs& _args)
                { HandlePlayerInstantiated(_sender, _args); },
                10);
        // The token is kept so that OnDestroy can take the same callback out of the event again.
        controller->PlayerInstantiatedEvent.Subscribe(*playerInstantiatedEventHandlerToken);
    }
    RegisterRemoteCalls();
}

void MultiplayerPlayersTurnManager::OnDestroy()
{
    // Unsubscribing comes before the base class's teardown. If the controller is already gone,
    // there is no event left to leave.
    if (auto* controller = MultiplayerPlayerController::Instance();
        controller != nullptr && playerInstantiatedEventHandlerToken)
    {
        controller->PlayerInstantiatedEvent.Unsubscribe(*playerInstantiatedEventHandlerToken);
    }
    PlayersTurnManager::OnDestroy();
}

void MultiplayerPlayersTurnManager::Start()
{
    SubscribeToEvents();
    // The other device does not choose for itself; it learns both players through the master's
    // calls after the handshake.
    if (IsMasterClient())
    {
        SetActivePlayerIndex(activePlayerIndex);
        StartingPlayer(ActivePlayer());
    }
}

void MultiplayerPlayersTurnManager::RegisterRemoteCalls()
{
    auto* view = photonView.Get();
    if (view == nullptr)
    {
        Logging::Live()->LogError("{0} - the scene gave it no network view; the round cannot start",
                                  ClassName());
        return;
    }
    // Each handler that uses this keeps its own copy, since the handlers outlive this function.
    const auto dropMalformed = [this](const RemoteCallEvent& _call)
    {
        Logging::Live()->LogWarning("{0}.{1} - dropped a call from actor {2} with unexpected arguments",
                                    ClassName(), _call.method, _call.sender);
    };
    view->RegisterRpc("NotifyClientReady",
                      [this](const RemoteCallEvent& _call)
                      {
                          // This call travels from the other device to the master, so the test is
                          // on the receiver's role and not on the sender.
                          if (!IsMasterClient())
                          {
                              Logging::Live()->LogWarning(
                                  "{0}.{1} - dropped a call from actor {2}: only the master client takes it",
                                  ClassName(), _call.method, _call.sender);
                              return;
                          }
                          NotifyClientReady();
                      });
    // From here on the calls travel from the master outwards, so each handler checks the sender
    // with FromMasterClient before it reads arguments or changes the round.
    view->RegisterRpc("AllNetworkPlayersReady",
                      [this](const RemoteCallEvent& _call)
                      {
                          if (FromMasterClient(_call))
                          {
                              AllNetworkPlayersReady();
                          }
                      });
    view->RegisterRpc("NetworkSetActivePlayerIndex",
                      [this, dropMalformed](const RemoteCallEvent& _call)
                      {
                          if (!FromMasterClient(_call))
                          {
                              return;
                          }
                          const auto arguments = ArgumentsOf<std::int32_t>(_call);
                          arguments ? NetworkSetActivePlayerIndex(std::get<0>(*arguments))
                                    : dropMalformed(_call);
                      });
    view->RegisterRpc("SetStartingPlayerIndex",
                      [this, dropMalformed](const RemoteCallEvent& _call)
                      {
                          if (!FromMasterClient(_call))
                          {
                              return;
                          }
                          const auto arguments = ArgumentsOf<std::int32_t>(_call);
                          arguments ? SetStartingPlayerIndex(std::get<0>(*arguments)) : dropMalformed(_call);
                      });
    view->RegisterRpc("NetworkStartTurn",
                      [this](const RemoteCallEvent& _call)
                      {
                          if (FromMasterClient(_call))
                          {
                              NetworkStartTurn();
                          }
                      });
    view->RegisterRpc("NetworkEndTurn",
                      [this, dropMalformed](const RemoteCallEvent& _call)
                      {
                          if (!FromMasterClient(_call))
                          {
                              return;
                          }
                          // Order and types have to match the array built in HandleMoveCompleted.
                          // A piece index sent as a 32-bit integer, for example, would be dropped
                          // as malformed.
                          const auto arguments =
                              ArgumentsOf<std::int32_t, std::uint8_t, RoomService::Vector3, std::int32_t>(
                                  _call);
                          if (!arguments)
                          {
                              dropMalformed(_call);
                              return;
                          }
                          const auto& [viewId, piece, cell, digest] = *arguments;
                          NetworkEndTurn(viewId, piece, {cell.x, cell.y, cell.z}, digest);
                      });
    view->RegisterRpc("NetworkEndGameByTimeout",
                      [this](const RemoteCallEvent& _call)
                      {
                          if (FromMasterClient(_call))
                          {
                              NetworkEndGameByTimeout();
                          }
                      });
}

bool MultiplayerPlayersTurnManager::IsMasterClient() const
{
    const auto* client = PhotonNetwork::Client();
    // Without a client the answer is no, so the handlers that ask this first send nothing.
    return client != nullptr && client->IsMasterClient();
}

bool MultiplayerPlayersTurnManager::FromMasterClient(const RemoteCallEvent& _call) const
{
    const auto* client = PhotonNetwork::Client();
    // The sender is compared with the room's master at the moment the call is handled. With no
    // client or no room nobody counts as the master, and the call is dropped with the warning
    // below.
    const auto* room = client == nullptr ? nullptr : client->CurrentRoom();
    if (room != nullptr && _call.sender == room->masterClientId)
    {
        return true;
    }
    Logging::Live()->LogWarning("{0}.{1} - dropped a call from actor {2}: only the master client sends it",
                                ClassName(), _call.method, _call.sender);
    return false;
}

void MultiplayerPlayersTurnManager::Send(std::string_view _method, RpcTarget _target,
                                         std::span<const RoomService::Argument> _arguments)
{
    // Without a view nothing is sent; RegisterRemoteCalls has already logged that as an error.
    if (auto* view = photonView.Get())
    {
        view->RPC(_method, _target, _arguments);
    }
}

std::int32_t MultiplayerPlayersTurnManager::ViewIdOf(const Engine::PlayerController* _player) const
{
    const auto it = InstantiatedPlayersByController.find(_player);
    // 0 stands for a player that has not been announced. A receiver that finds no player under the
    // id keeps its starting player, ignores the end of a turn, and falls back to index 0 for the
    // active player.
    return it == InstantiatedPlayersByController.end() ? 0 : it->second;
}

// ---- ready handshake ----

void MultiplayerPlayersTurnManager::HandlePlayerInstantiated(Runtime::EventSender,
                                                             MultiplayerPlayerInstantiatedEventArgs& _args)
{
    // The two maps mirror each other and have to be written together: incoming calls look up the
    // controller by id, outgoing ones the id by controller.
    InstantiatedPlayers[_args.PhotonViewId()] = _args.Player();
    InstantiatedPlayersByController[_args.Player()] = _args.PhotonViewId();
    const bool everyone = std::all_of(Players().begin(), Players().end(),
                                      [&](const auto& _player)
                                      { return InstantiatedPlayersByController.contains(_player.Get()); });
    // After the first of two players is announced, the other is still missing and nothing more
    // happens. Once the handshake has begun, a further announcement still updates the maps but
    // does not start it again.
    if (!everyone || allPlayersInstantiated)
    {
        return;
    }
    allPlayersInstantiated = true;
    if (IsMasterClient())
    {
        // The master's own players and the other device's report can come in either order, and
        // whichever is second starts the round. If the report is already in, the master sends at
        // once; otherwise the step is stored for NotifyClientReady to run.
        if (allClientsReady)
        {
            NotifyAllPlayersReady();
        }
        else
        {
            notifyAllPlayersReadyAction = [this] { NotifyAllPlayersReady(); };
        }
        return;
    }
    // Sent only when this device knows the view ids of all its players, so it can resolve the ids
    // in the calls that follow.
    Send("NotifyClientReady", RpcTarget::MasterClient);
}

void MultiplayerPlayersTurnManager::NotifyClientReady()
{
    // Set even when no step is stored: the master is then still waiting for its own players, and
    // HandlePlayerInstantiated reads this flag when the last one arrives.
    allClientsReady = true;
    if (notifyAllPlayersReadyAction)
    {
        // Once: a second report must not start the round again.
        std::exchange(notifyAllPlayersReadyAction, nullptr)();
    }
}

void MultiplayerPlayersTurnManager::NotifyAllPlayersReady()
{
    // The master is among the receivers, and its own AllNetworkPlayersReady then sends the opening
    // state.
    Send("AllNetworkPlayersReady", RpcTarget::AllBuffered);
}

void MultiplayerPlayersTurnManager::AllNetworkPlayersReady()
{
    // Set on both devices, but the opening calls below come from the master alone.
    // HandleGamePhaseChanged also reads it, to know whether it may start a turn.
    AllPlayersReady = true;
    if (!IsMasterClient())
    {
        return;
    }
    // The order counts: both players have to be set before the turn starts. All three calls use
    // the same target, which goes through the server for the master too, so both devices take them
    // in the same sequence.
    const RoomService::Argument active[] = {ViewIdOf(ActivePlayer())};
    Send("NetworkSetActivePlayerIndex", RpcTarget::AllBufferedViaServer, active);
    const RoomService::Argument starting[] = {ViewIdOf(StartingPlayer())};
    Send("SetStartingPlayerIndex", RpcTarget::AllBufferedViaServer, starting);
    Send("NetworkStartTurn", RpcTarget::AllBufferedViaServer);
}

void MultiplayerPlayersTurnManager::NetworkSetActivePlayerIndex(std::int32_t _photonViewId)
{
    // An id that is unknown here, or whose player is gone, leaves 0, which makes the first player
    // in the list active.
    std::int32_t index = 0;
    const auto it = InstantiatedPlayers.find(_photonViewId);
    if (it != InstantiatedPlayers.end() && it->second)
    {
        // The id is turned into this device's own index, because the two devices number the
        // players differently. When the master names its own player one, the other device finds
        // its player two under that id and activates that player's position in its list.
        const std::int32_t id = it->second->PlayerManager()->ID();
        const auto& players = Players();
        const auto match =
            std::find_if(players.begin(), players.end(),
                         [&](const auto& _player) { return _player->PlayerManager()->ID() == id; });
        if (match != players.end())
        {
            index = static_cast<std::int32_t>(match - players.begin());
        }
    }
    ActivePlayerIndex(index);
}

void MultiplayerPlayersTurnManager::SetStartingPlayerIndex(std::int32_t _photonViewId)
{
    const auto it = InstantiatedPlayers.find(_photonViewId);
    // Unlike the active player, the starting player stays as it was when the id is unknown.
    if (it != InstantiatedPlayers.end() && it->second)
    {
        StartingPlayer(it->second.Get());
    }
}

void MultiplayerPlayersTurnManager::NetworkStartTurn()
{
    StartTurn();
}

// ---- turns ----

void MultiplayerPlayersTurnManager::HandleGamePhaseChanged(Runtime::EventSender,
                                                           Engine::GamePhaseChangedEventArgs&)
{
    // Acts only while there is no previous player; once there is one, a phase change no longer
    // touches the starting player.
    if (!IsMasterClient() || PreviousPlayer() != nullptr)
    {
        return;
    }
    const RoomService::Argument starting[] = {ViewIdOf(ActivePlayer())};
    Send("SetStartingPlayerIndex", RpcTarget::AllBuffered, starting);
    // Before the handshake is complete the start is left to AllNetworkPlayersReady, which sends it
    // after the players have been set.
    if (AllPlayersReady)
    {
        Send("NetworkStartTurn", RpcTarget::All);
    }
}

void MultiplayerPlayersTurnManager::HandleMoveCompleted(Runtime::EventSender,
                                                        Engine::GamePieceMoveCompletedEventArgs& _args)
{
    // The move is played on both devices, but the master alone reports it, so one move ends one
    // turn.
    if (!IsMasterClient())
    {
        return;
    }
    Engine::PlayerController* mover = _args.PlayerController();
    Engine::PlayerPropsGamePieceController* piece = _args.PlayerPropsGamePieceController();
    std::uint8_t pieceIndex = 0;
    RoomService::Vector3 cell;
    if (mover != nullptr)
    {
        const auto& pieces = mover->MetaData()->GamePieces;
        const auto found = std::find_if(pieces.begin(), pieces.end(),
                                        [&](const auto& _piece) { return _piece.Get() == piece; });
        // The piece travels as its position in the mover's list, the fourth as 3, so the list must
        // have the same order on both devices.
        pieceIndex = found == pieces.end() ? 0 : static_cast<std::uint8_t>(found - pieces.begin());
    }
    if (const Engine::LevelPropsTileData* tile = piece == nullptr ? nullptr : piece->MetaData()->TileData)
    {
        const Engine::CellPosition position = tile->CellPosition();
        cell = {static_cast<float>(position.x), static_cast<float>(position.y),
                static_cast<float>(position.z)};
    }
    // The digest is taken with the move already on the master's board, so the receiver has to
    // place the piece before it compares.
    const RoomService::Argument arguments[] = {ViewIdOf(mover), pieceIndex, cell,
                                               NetworkBoardDigest(InstantiatedPlayers)};
    Send("NetworkEndTurn", RpcTarget::All, arguments);
}

void MultiplayerPlayersTurnManager::NetworkEndTurn(std::int32_t _photonViewId, std::uint8_t _gamePieceId,
                                                   Runtime::Vector3 _cellPosition, std::int32_t _boardDigest)
{
    const auto it = InstantiatedPlayers.find(_photonViewId);
    if (it == InstantiatedPlayers.end() || !it->second)
    {
        return;
    }
    Engine::PlayerController* player = it->second.Get();
    const auto& pieces = player->MetaData()->GamePieces;
    // The index comes from the network and is checked before it is used. Like an unknown view, an
    // index outside the list or an empty slot leaves board and turn untouched.
    if (_gamePieceId >= pieces.size() || !pieces[_gamePieceId])
    {
        return;
    }
    Engine::PlayerPropsGamePieceController* piece = pieces[_gamePieceId].Get();
    // Reverses the conversion to float made for sending: cell (2, -1, 0) travels as (2.0, -1.0,
    // 0.0) and comes back unchanged. Floor rounds downwards for negative values too, so -0.5 would
    // give -1 where a bare cast gives 0.
    const Engine::CellPosition cell{static_cast<std::int32_t>(std::floor(_cellPosition.x)),
                                    static_cast<std::int32_t>(std::floor(_cellPosition.y)),
                                    static_cast<std::int32_t>(std::floor(_cellPosition.z))};
    // The master's cell is written to the piece before the digests are compared, so the comparison
    // uses the tile the master named. A cell with no tile on this board clears the piece's tile.
    if (const auto* tiles = Engine::LevelPropsTilesManager::Instance())
    {
        const auto tile = tiles->Tiles().find(cell);
        piece->MetaData()->TileData = tile == tiles->Tiles().end() ? nullptr : tile->second;
    }
    if (NetworkBoardDigest(InstantiatedPlayers) != _boardDigest)
    {
        // Only the master ends the round for both, so a player cannot call off a round it is losing:
        // this device ends its own and leaves, and the master's disconnect notice takes it from there.
        Logging::Live()->LogError(
            "{0}.NetworkEndTurn - this board differs from the master's after the move of view {1}; "
            "the round ends as a draw and this device leaves the room",
            ClassName(), _photonViewId);
        // The draw is triggered before the device leaves, so its round is already ending when the
        // room goes away. The return below skips EndTurn, so the turn does not pass on.
        EndGameAsDraw();
        if (auto* client = PhotonNetwork::Client())
        {
            client->LeaveRoom(false);
        }
        return;
    }
    // Each device slides the piece from its own side of the board, so the master's word can come while
    // it still slides here. The end of the round stops every piece where it stands: a move that
    // decides it lands on its point now.
    if (piece->MetaData()->IsInMotion && Engine::GameplayGamePiecesInARowBehaviour::AreGamePiecesInARow(
                                             *player) != Engine::GamePiecesInARowType::NotInARow)
    {
        // A move that makes no row is not placed this way; its slide is left alone while the turn
        // ends.
        piece->Transform().Position(piece->MetaData()->Destination);
    }
    EndTurn(player, piece);
}

void MultiplayerPlayersTurnManager::EndGameAsDraw()
{
    const auto* state = Core::Engine::GameStateManager::Instance();
    auto* endGame = Core::Engine::EndGameController::Instance();
    // A round that has already ended, by a time-out for instance, keeps its result. A missing
    // state manager does not prevent the draw, but a missing end-game controller does.
    if (endGame == nullptr || (state != nullptr && state->State() == Core::Engine::GameState::Ended))
    {
        return;
    }
    // The result type goes in first because the same object is handed to EndGameTriggered. The
    // object is created in OnSingletonAwake, which must have run by now.
    boardsDifferEventArgs->SetEndGameType(this, std::make_shared<EndGameBoardsDifferModel>());
    endGame->EndGameTriggered(this, *boardsDifferEventArgs);
}

// ---- time-out ----

void MultiplayerPlayersTurnManager::HandleTimerCountDownCompleted(
    Runtime::EventSender, Core::CoreSystem::CountDownTimerCompletedEventArgs&)
{
    // A countdown that completes on the other device sends nothing. That device waits for the
    // master's call, so one clock decides for both.
    if (IsMasterClient())
    {
        Send("NetworkEndGameByTimeout", RpcTarget::AllBuffered);
    }
}

void MultiplayerPlayersTurnManager::NetworkEndGameByTimeout()
{
    // The master's round also ends here, when its own call reaches it, and not in the timer
    // handler.
    EndGameByTimeout();
}

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
