/*
 * Shows the disconnect notice and takes the player back to the lobby. Awake subscribes to the two
 * room events, and Start hides the notice unless the opponent is already missing. When the active
 * time runs out the room is left, and the resulting left-room event loads the lobby; if there is
 * no room to leave, the lobby loads directly.
 */
#include "game/UI/Online/UIGameMultiplayerPlayerDisconnected.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "core/Online/Multiplayer/Photon/PhotonController.h"
#include "core/Online/Multiplayer/Photon/PhotonManager.h"
#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::UI
{

using namespace Core::Online::Multiplayer;

void UIGameMultiplayerPlayerDisconnected::Awake()
{
    Owner().SetActive(true);
    UIGameTimedMenuBehaviour::Awake();
    if (auto* controller = uiController.Get())
    {
        controller->AlwaysUpdate(true);
    }
    auto* photon = PhotonController::Instance();
    // Without a controller there is nothing to subscribe to, and Start then hides the notice.
    if (photon == nullptr)
    {
        return;
    }
    auto& queue = DeferedEventQueueManagerRef();
    playerLeftEventHandlerToken = &queue.Subscribe<PhotonPlayerLeftEventArgs>(
        *photon, photon->PlayerLeftRoomEvent,
        [this](Runtime::EventSender _sender, PhotonPlayerLeftEventArgs& _args)
        { HandlePlayerLeft(_sender, _args); });
    playerLeftRoomEventHandlerToken = &queue.Subscribe<PhotonLeftRoomEventArgs>(
        *photon, photon->LeftRoomEvent,
        [this](Runtime::EventSender _sender, PhotonLeftRoomEventArgs& _args)
        { HandlePlayerLeftRoom(_sender, _args); });
}

void UIGameMultiplayerPlayerDisconnected::Start()
{
    const auto* manager = PhotonManager::Instance();
    // With a minimum of 2 players and 1 in the room, 1 < 2 keeps the notice up. A missing
    // controller or manager counts as no opponent gone.
    const bool opponentGone = PhotonController::Instance() != nullptr && manager != nullptr &&
                              manager->NumberOfPlayersInRoom() < manager->Config().MinPlayerToStart;
    if (!opponentGone)
    {
        Owner().SetActive(false);
    }
}

void UIGameMultiplayerPlayerDisconnected::HandlePlayerLeft(Runtime::EventSender, PhotonPlayerLeftEventArgs&)
{
    const auto* state = Core::Engine::GameStateManager::Instance();
    // After the end a leaving opponent is no news, so the notice stays hidden. A missing state
    // manager counts as a game still running.
    if (state == nullptr || state->State() != Core::Engine::GameState::Ended)
    {
        Owner().SetActive(true);
    }
}

void UIGameMultiplayerPlayerDisconnected::HandleActiveTimeTimerCompleted(
    Runtime::EventSender, Core::CoreSystem::CountDownTimerCompletedEventArgs&)
{
    if (auto* client = PhotonNetwork::Client(); client != nullptr && client->IsConnectedAndReady())
    {
        if (client->InRoom())
        {
            // The lobby is not loaded here: HandlePlayerLeftRoom does it once the room has been
            // left, hence the return.
            client->LeaveRoom(true);
            return;
        }
    }
    // The room is gone already (below): nothing to leave.
    LoadLobby();
}

void UIGameMultiplayerPlayerDisconnected::HandlePlayerLeftRoom(Runtime::EventSender, PhotonLeftRoomEventArgs&)
{
    // The room lost while the round is played (the hosting game quit, the connection dropped): the
    // notice says so for its activeTime before the lobby.
    const auto* state = Core::Engine::GameStateManager::Instance();
    // Visibility tells the two cases apart. A hidden notice means the room was lost unexpectedly,
    // so it is shown and its timer leads to the lobby later. A visible one means the player has
    // already been told, as after LeaveRoom above, so the lobby loads now. It also loads at once
    // when the game has ended.
    if (!Owner().ActiveSelf() && (state == nullptr || state->State() != Core::Engine::GameState::Ended))
    {
        Owner().SetActive(true);
        return;
    }
    LoadLobby();
}

void UIGameMultiplayerPlayerDisconnected::LoadLobby()
{
    if (const auto* manager = PhotonManager::Instance())
    {
        World().Scenes().LoadScene(manager->LobbySceneName());
    }
}

} // namespace Quorvel::Game::Tessik::UI
