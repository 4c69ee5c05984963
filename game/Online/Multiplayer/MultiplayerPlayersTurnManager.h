#pragma once

#include "core/Engine/GameState/EndGameTriggeredEventArgs.h"
#include "core/Online/Multiplayer/Photon/RoomService.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Online/Multiplayer/MultiplayerPlayerInstantiatedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector3.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace Quorvel::Core::Online::Multiplayer
{
class PhotonView;
}

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// The turn cycle of a networked round. The room's master client alone decides who starts, starts the
// first turn, ends every turn and ends the game on a time-out, through remote calls every device runs;
// view ids translate between the two devices' numbering of the players. A call that only the master
// may send is run only when the server-stamped sender is the current master, and a board digest beside
// "NetworkEndTurn" ends the round as a draw on both devices should their boards ever differ.
class MultiplayerPlayersTurnManager : public Engine::PlayersTurnManager
{
public:
    std::map<std::int32_t, Runtime::Ref<Engine::PlayerController>> InstantiatedPlayers;
    std::map<const Engine::PlayerController*, std::int32_t> InstantiatedPlayersByController;

    void NotifyClientReady();
    void NotifyAllPlayersReady();
    void AllNetworkPlayersReady();
    void NetworkSetActivePlayerIndex(std::int32_t _photonViewId);
    void SetStartingPlayerIndex(std::int32_t _photonViewId);
    void NetworkStartTurn();
    void NetworkEndTurn(std::int32_t _photonViewId, std::uint8_t _gamePieceId, Runtime::Vector3 _cellPosition,
                        std::int32_t _boardDigest);
    void NetworkEndGameByTimeout();

protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

    void HandleMoveCompleted(Runtime::EventSender _sender,
                             Engine::GamePieceMoveCompletedEventArgs& _args) override;
    void HandleGamePhaseChanged(Runtime::EventSender _sender,
                                Engine::GamePhaseChangedEventArgs& _args) override;
    void HandleTimerCountDownCompleted(Runtime::EventSender _sender,
                                       Core::CoreSystem::CountDownTimerCompletedEventArgs& _args) override;

private:
    using RemoteCallEvent = Core::Online::Multiplayer::RoomService::RemoteCallEvent;

    void HandlePlayerInstantiated(Runtime::EventSender _sender,
                                  MultiplayerPlayerInstantiatedEventArgs& _args);
    void RegisterRemoteCalls();
    bool IsMasterClient() const;
    // Whether the call came from the room's current master client (else it is dropped with a warning).
    bool FromMasterClient(const RemoteCallEvent& _call) const;
    void Send(std::string_view _method, Core::Online::Multiplayer::RoomService::RpcTarget _target,
              std::span<const Core::Online::Multiplayer::RoomService::Argument> _arguments = {});
    std::int32_t ViewIdOf(const Engine::PlayerController* _player) const;
    void EndGameAsDraw();

    Runtime::Ref<Core::Online::Multiplayer::PhotonView> photonView;
    bool allClientsReady = false;
    std::function<void()> notifyAllPlayersReadyAction;
    // The handshake runs once per scene, however often players are announced.
    bool allPlayersInstantiated = false;
    std::optional<Core::Engine::EndGameTriggeredEventArgs> boardsDifferEventArgs;
    Runtime::EventHandler<MultiplayerPlayerInstantiatedEventArgs>* playerInstantiatedEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
