/*
 * Carries presses between the two devices of a networked round and feeds them to the player bound
 * to this object. A local press is acted on here and then sent as the index of a piece or tile. On
 * the other device the call is checked, queued and later replayed as a press at that piece or
 * tile. Local and replayed presses both end in SendMouseDown, so the player handles them the same
 * way. The indices only work if both devices hold their pieces and tiles in the same order.
 */
#include "game/Online/Multiplayer/MultiplayerPlayerInputManager.h"

#include "core/Online/Multiplayer/Photon/PhotonNetwork.h"
#include "core/Online/Multiplayer/Photon/PhotonView.h"
#include "core/System/Logging/Logging.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesInputManager.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Common/CellConversion.h"
#include "game/Engine/Input/PressedWorldPoint.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayerOneManager.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "runtime/space/Camera.h"
#include "runtime/space/Collider2D.h"
#include "runtime/space/Tilemap.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/TextLabel.h"

#include <algorithm>
#include <fmt/format.h>

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

namespace RoomService = Core::Online::Multiplayer::RoomService;
using Core::Online::Multiplayer::PhotonNetwork;

// Each device sees its own user as player one and the remote one as player two. The same networked
// object is therefore bound to player one on its owner's device and to player two on the other.
// Without a view it counts as not owned and gets player two.
void MultiplayerPlayerInputManager::Awake()
{
    const auto* view = GetPhotonView();
    const bool mine = view != nullptr && view->IsMine();
    Core::Engine::IPlayerManager* manager =
        mine ? static_cast<Core::Engine::IPlayerManager*>(Engine::PlayerOneManager::Instance())
             : Engine::PlayerTwoManager::Instance();
    if (manager != nullptr)
    {
        playerController = dynamic_cast<Engine::PlayerController*>(manager->GetController());
    }
    AttachToController(playerController.Get());
    mouseDownEventArgs.emplace(this, playerController);
    if (auto* canvas = debugCanvas.Get())
    {
        canvas->SortingLayerName("Menu");
        canvas->WorldCamera(Runtime::Camera::Main(World()));
        canvas->Owner().SetActive(enableDebugDisplay);
    }
    if (auto* photonView = GetPhotonView())
    {
        // A call must carry exactly one argument, and it must be a byte; anything else is dropped
        // without a log line, because AcceptsPress is only asked after that check.
        photonView->RegisterRpc("SelectGamePiece",
                                [this](const RoomService::RemoteCallEvent& _call)
                                {
                                    const auto* index = _call.arguments.size() == 1
                                                            ? std::get_if<std::uint8_t>(&_call.arguments[0])
                                                            : nullptr;
                                    if (index != nullptr && AcceptsPress(_call))
                                    {
                                        // The press is only queued here; BehaviourUpdate replays
                                        // it, so presses that arrive together are still played one
                                        // at a time and in order.
                                        relayedPresses.push_back({true, *index});
                                    }
                                });
        photonView->RegisterRpc("SelectedTile",
                                [this](const RoomService::RemoteCallEvent& _call)
                                {
                                    const auto* index = _call.arguments.size() == 1
                                                            ? std::get_if<std::uint8_t>(&_call.arguments[0])
                                                            : nullptr;
                                    if (index != nullptr && AcceptsPress(_call))
                                    {
                                        relayedPresses.push_back({false, *index});
                                    }
                                });
    }
    // Only the owner's object listens to its player. On the other device the player's presses are
    // replays of received calls, and listening there would send them back.
    if (mine && playerController)
    {
        playerController->MouseDownEvent.Subscribe(ownPlayerMouseDown);
        listensToOwnPlayer = true;
    }
}

void MultiplayerPlayerInputManager::OnDestroy()
{
    // Only a subscription that was really made is taken back, and only if the player still exists;
    // leaving it would let the player call into a destroyed object.
    if (auto* player = playerController.Get(); player != nullptr && listensToOwnPlayer)
    {
        player->MouseDownEvent.Unsubscribe(ownPlayerMouseDown);
    }
    PhotonBehaviourBase::OnDestroy();
}

// Accepts a press when it comes from the actor who owns this view and this object's player is on
// turn. The turn is checked on arrival, not again at the replay. Without a view or a turn manager
// the press is refused.
bool MultiplayerPlayerInputManager::AcceptsPress(const RoomService::RemoteCallEvent& _call) const
{
    const auto* view = GetPhotonView();
    const auto* turnManager = Engine::PlayersTurnManager::Instance();
    const bool fromOwner = view != nullptr && _call.sender == view->ownerActorNr;
    const bool onTurn = turnManager != nullptr && turnManager->ActivePlayer() == playerController.Get();
    if (fromOwner && onTurn)
    {
        return true;
    }
    Core::CoreSystem::Logging::Live()->LogWarning(
        "{0}.{1} - dropped a press from actor {2}: only the owner of view {3} presses, and only on its turn",
        ClassName(), _call.method, _call.sender, view == nullptr ? 0 : view->ViewID());
    return false;
}

// Relayed presses are replayed before the local screen is read, so within one pass a received
// press takes effect first.
void MultiplayerPlayerInputManager::BehaviourUpdate()
{
    PhotonBehaviourBase::BehaviourUpdate();
    ReplayRelayedPress();
    ProcessInput();
}

// Plays at most one queued press and then lets passesBetweenReplays passes go by. With a value of
// 2, a press played in pass 1 is followed by two waiting passes, and the next one is played in
// pass 4.
void MultiplayerPlayerInputManager::ReplayRelayedPress()
{
    if (passesUntilNextReplay > 0)
    {
        --passesUntilNextReplay;
        return;
    }
    if (relayedPresses.empty())
    {
        return;
    }
    // Copied and removed before it is played, so the queue no longer holds the press while the
    // game reacts to it. The waiting time starts even if the index turns out to fit nothing.
    const RelayedPress press = relayedPresses.front();
    relayedPresses.pop_front();
    press.onPiece ? SelectGamePiece(press.index) : SelectedTile(press.index);
    passesUntilNextReplay = passesBetweenReplays;
}

void MultiplayerPlayerInputManager::ProcessInput()
{
    // Cleared in each pass; otherwise the last press would be sent again in each later pass
    // without a new one.
    mousePosition.reset();
    const auto* turnManager = Engine::PlayersTurnManager::Instance();
    if (turnManager == nullptr || turnManager->ActivePlayer() != playerController.Get())
    {
        return;
    }
    const auto* client = PhotonNetwork::Client();
    const bool connected = client != nullptr && client->IsConnected();
    // While connected, only the owner's device reads the screen for this player. Without a
    // connection the ownership test is skipped and whoever is on turn can press here.
    if (connected && !GetPhotonView()->IsMine())
    {
        return;
    }
    ProcessMouseDown();
    if (!mousePosition)
    {
        return;
    }
    // The press is played locally first and relayed second. Its sender is this object, which is
    // how HandleOwnPlayerMouseDown recognises it and avoids relaying it twice.
    SendMouseDown(*mousePosition);
    SendPress(*mousePosition);
}

void MultiplayerPlayerInputManager::ProcessMouseDown()
{
    if (const std::optional<Runtime::Vector3> worldPoint = Engine::PressedWorldPoint(World()))
    {
        mousePosition = worldPoint;
    }
}

// Turns a world point into something the other device can find in its own scene. Pieces are tested
// before tiles, so a press on a piece that stands on a point is sent as the piece. A press that
// hits neither is not sent.
void MultiplayerPlayerInputManager::SendPress(Runtime::Vector3 _mousePosition)
{
    auto* view = GetPhotonView();
    const std::vector<Runtime::Ref<Engine::PlayerPropsGamePieceController>>& pieces =
        playerController->MetaData()->GamePieces;
    for (std::size_t index = 0; index < pieces.size(); ++index)
    {
        // An empty entry is skipped but keeps its position, so the indices of the pieces after it
        // still match the other device.
        const auto* collider =
            pieces[index] ? pieces[index]->Owner().GetComponent<Runtime::Collider2D>() : nullptr;
        if (collider != nullptr && collider->OverlapPoint({_mousePosition.x, _mousePosition.y}))
        {
            // The receiver looks for exactly this byte type, so sending a wider integer would make
            // it drop the call. One byte holds positions 0 to 255.
            const RoomService::Argument arguments[] = {static_cast<std::uint8_t>(index)};
            view->RPC("SelectGamePiece", RoomService::RpcTarget::Others, arguments);
            return;
        }
    }
    auto* tilesInput = Engine::LevelPropsTilesInputManager::Instance();
    auto* tiles = Engine::LevelPropsTilesManager::Instance();
    Engine::LevelPropsTileData* tile =
        tilesInput == nullptr ? nullptr
                              : tilesInput->CheckClickPosition(_mousePosition, playerController.Get());
    if (tile == nullptr || tiles == nullptr)
    {
        return;
    }
    const auto& list = tiles->TileList();
    // Searches for the same tile object, not an equal one; its position in the list is the index
    // that is sent.
    const auto found = std::find(list.begin(), list.end(), tile);
    if (found != list.end())
    {
        const RoomService::Argument arguments[] = {static_cast<std::uint8_t>(found - list.begin())};
        view->RPC("SelectedTile", RoomService::RpcTarget::Others, arguments);
    }
}

// Relays presses that reach the local player from some other sender, which ProcessInput never sees
// because they do not come from the screen.
void MultiplayerPlayerInputManager::HandleOwnPlayerMouseDown(Runtime::EventSender _sender,
                                                             Engine::PlayerInputMouseDownEventArgs& _args)
{
    if (_sender.As<MultiplayerPlayerInputManager>() == this)
    {
        return; // a press of the screen, sent by ProcessInput
    }
    SendPress(_args.MousePosition());
}

// Rebuilds the press from the piece's present position on this device. An index outside the list,
// such as 3 with three pieces, or an empty entry is ignored.
void MultiplayerPlayerInputManager::SelectGamePiece(std::uint8_t _index)
{
    const auto& pieces = playerController->MetaData()->GamePieces;
    if (_index >= pieces.size() || !pieces[_index])
    {
        return;
    }
    SendMouseDown(pieces[_index]->Transform().Position());
}

void MultiplayerPlayerInputManager::SelectedTile(std::uint8_t _index)
{
    const auto* tiles = Engine::LevelPropsTilesManager::Instance();
    if (tiles == nullptr || _index >= tiles->TileList().size())
    {
        return;
    }
    const Engine::LevelPropsTileData& tile = *tiles->TileList()[_index];
    // The press lands in the middle of the cell, wherever in the cell the sender touched, so it
    // does not depend on the other device's exact point.
    SendMouseDown(tile.Tilemap()->GetCellCenterWorld(Engine::ToTilemapCell(tile.CellPosition())));
}

// The single way into the player's MouseDown for local and relayed presses. The argument object is
// reused, so position and button are both set before each call.
void MultiplayerPlayerInputManager::SendMouseDown(Runtime::Vector3 _mousePosition)
{
    if (auto* text = debugText.Get())
    {
        // The label follows the press in x and y but keeps its own z, so its depth in the scene
        // does not change.
        text->Transform().Position({_mousePosition.x, _mousePosition.y, text->Transform().Position().z});
        text->Text(fmt::format("{0} - ({1}, {2}, {3})", GetPhotonView()->OwnerNickName(), _mousePosition.x,
                               _mousePosition.y, _mousePosition.z));
    }
    mouseDownEventArgs->SetMousePosition(this, _mousePosition);
    mouseDownEventArgs->SetMouseButton(this, 0);
    playerController->MouseDown(this, *mouseDownEventArgs);
}

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
