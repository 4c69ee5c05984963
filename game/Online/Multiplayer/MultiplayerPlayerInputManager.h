#pragma once

#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector3.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace Runtime
{
class Canvas;
class TextLabel;
} // namespace Runtime

namespace Quorvel::Game::Tessik::Engine
{
class PlayerController;
}

namespace Quorvel::Game::Tessik::Online::Multiplayer
{

// On the networked player object: on the device that owns it, reads the screen during its player's
// turn, presses locally and sends the pressed piece or point by index to the other device; on the other
// device, replays those presses on its copy of that player. A relayed press is accepted only from the
// owner of this view, and only while its player is on turn.
class MultiplayerPlayerInputManager : public Core::Online::Multiplayer::PhotonBehaviourBase
{
public:
    MultiplayerPlayerInputManager() = default;
    // A copy (the room service's instantiation) keeps the scene's settings; it binds in its own Awake.
    MultiplayerPlayerInputManager(const MultiplayerPlayerInputManager& _other)
        : PhotonBehaviourBase(_other), debugText(_other.debugText), debugCanvas(_other.debugCanvas),
          enableDebugDisplay(_other.enableDebugDisplay)
    {
    }

    // Set in the scene.
    Runtime::Ref<Runtime::TextLabel> debugText;
    Runtime::Ref<Runtime::Canvas> debugCanvas;
    bool enableDebugDisplay = false;

    void Init() override {}
    void BehaviourUpdate() override;

    void ProcessInput();
    void ProcessMouseDown();
    void SendMouseDown(Runtime::Vector3 _mousePosition);
    void SelectGamePiece(std::uint8_t _index);
    void SelectedTile(std::uint8_t _index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Sends the piece or point a press of this device's player names to the other device.
    void SendPress(Runtime::Vector3 _mousePosition);
    // Whether a relayed press may run: from this view's owner, during its player's turn.
    bool AcceptsPress(const Core::Online::Multiplayer::RoomService::RemoteCallEvent& _call) const;
    // Replays the oldest relayed press, if the previous one has had time to be handled.
    void ReplayRelayedPress();
    void HandleOwnPlayerMouseDown(Runtime::EventSender _sender, Engine::PlayerInputMouseDownEventArgs& _args);

    Runtime::Ref<Engine::PlayerController> playerController;
    std::optional<Runtime::Vector3> mousePosition;
    // Presses relayed from the other device, replayed one at a time in the order they were made: the
    // move input keeps only the last press it has not handled yet, so two presses arriving in one frame
    // would otherwise lose the first (the piece) and the two boards would part.
    struct RelayedPress
    {
        bool onPiece = false;
        std::uint8_t index = 0;
    };
    std::deque<RelayedPress> relayedPresses;
    // Passes after a replay before the next one: the move input has then handled it, as it has a
    // person's press and release.
    static constexpr int passesBetweenReplays = 2;
    int passesUntilNextReplay = 0;
    std::optional<Engine::PlayerInputMouseDownEventArgs> mouseDownEventArgs;
    // A press of this device's player that another component made (the computer's seat in autoplay)
    // goes to the other device like a press on the screen.
    Runtime::EventCallback<Engine::PlayerInputMouseDownEventArgs> ownPlayerMouseDown{
        [this](Runtime::EventSender _sender, Engine::PlayerInputMouseDownEventArgs& _args)
        { HandleOwnPlayerMouseDown(_sender, _args); }};
    bool listensToOwnPlayer = false;
};

} // namespace Quorvel::Game::Tessik::Online::Multiplayer
