/*
 * Gives everything around one player a common meeting point: a caller passes its event to a method
 * here, which raises the matching public event, so listeners need to know just the player and not
 * who caused the event. The forwarding methods keep no state and check nothing. The sender and the
 * argument object go through as they came, so a listener sees the original sender rather than this
 * controller. The two lookups are filled in Awake and are empty before it.
 */
#pragma once

#include "core/Engine/Common/MVCBase/EntityControllerBase.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Pieces/GamePieceSelectedEventArgs.h"
#include "game/Engine/Pieces/GamePieceUnSelectedEventArgs.h"
#include "game/Engine/Players/PlayerNameNetSyncEventArgs.h"
#include "game/Engine/Players/PlayerTurnEndedEventArgs.h"
#include "game/Engine/Players/PlayerTurnStartedEventArgs.h"
#include "runtime/events/Event.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Engine
{
class IPlayerManager;
}

namespace Quorvel::Game::Tessik::Engine
{

class PlayerMetaData;

// The hub of one player: its presses, selections and turns. AlwaysUpdate stays false, so the player's
// behaviours run only while the game is Started.
class PlayerController : public Core::Engine::EntityControllerBase
{
public:
    // Null until Awake has run, and also when no metadata component was found beneath the player.
    PlayerMetaData* MetaData() const { return metaData.Get(); }
    Core::Engine::IPlayerManager* PlayerManager() const { return playerManager; }

    Runtime::Event<GamePieceSelectedEventArgs> GamePieceSelectedEvent;
    Runtime::Event<GamePieceUnSelectedEventArgs> GamePieceUnSelectedEvent;
    Runtime::Event<PlayerTurnEndedEventArgs> TurnEndedEvent;
    Runtime::Event<PlayerTurnStartedEventArgs> TurnStartedEvent;
    Runtime::Event<PlayerInputMouseDownEventArgs> MouseDownEvent;
    Runtime::Event<PlayerNameNetSyncEventArgs> PlayerNameNetSyncEvent;

    // The arguments travel by reference, so all listeners of one raise share the caller's object,
    // and a change made by one is visible to the next and to the caller.
    void GamePieceSelected(Runtime::EventSender _sender, GamePieceSelectedEventArgs& _args)
    {
        GamePieceSelectedEvent.Raise(_sender, _args);
    }
    void GamePieceUnSelected(Runtime::EventSender _sender, GamePieceUnSelectedEventArgs& _args)
    {
        GamePieceUnSelectedEvent.Raise(_sender, _args);
    }
    void TurnEnded(Runtime::EventSender _sender, PlayerTurnEndedEventArgs& _args)
    {
        TurnEndedEvent.Raise(_sender, _args);
    }
    void TurnStarted(Runtime::EventSender _sender, PlayerTurnStartedEventArgs& _args)
    {
        TurnStartedEvent.Raise(_sender, _args);
    }
    void MouseDown(Runtime::EventSender _sender, PlayerInputMouseDownEventArgs& _args)
    {
        MouseDownEvent.Raise(_sender, _args);
    }
    void PlayerNameNetSync(Runtime::EventSender _sender, PlayerNameNetSyncEventArgs& _args)
    {
        PlayerNameNetSyncEvent.Raise(_sender, _args);
    }

protected:
    void Awake() override;

private:
    Runtime::Ref<PlayerMetaData> metaData;
    // The manager is the player's own ancestor, so it lives exactly as long as the controller.
    Core::Engine::IPlayerManager* playerManager = nullptr;
};

} // namespace Quorvel::Game::Tessik::Engine
