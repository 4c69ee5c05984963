#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Input/IllegalMoveEventArgs.h"
#include "game/Engine/Input/PlayerInputMouseDownEventArgs.h"
#include "game/Engine/Input/TileSelectedEventArgs.h"
#include "game/Engine/Input/TileUnSelectedEventArgs.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/Ref.h"
#include "runtime/space/TilemapCollider2D.h"
#include "runtime/space/Vector3.h"

#include <optional>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileController;
class PlayerController;

// Turns a press on the board into a move target: a legal point is tinted and announced as selected;
// an illegal one, with a piece selected, is reported at the gameplay hub. Hears every player's presses.
class LevelPropsTilesInputManager : public Core::Engine::ManagerBaseSingleton<LevelPropsTilesInputManager>
{
public:
    Runtime::Ref<LevelPropsTileController> tileController;
    // Kept with the scene; the press position arrives with each event.
    Runtime::Vector3 mousePosition;

    // The board point under the press, or none off the board. Public for the networked input, which
    // asks which point a local press names.
    LevelPropsTileData* CheckClickPosition(Runtime::Vector3 _touchPos, PlayerController* _player);

protected:
    void OnSingletonAwake() override;
    void Start() override;

    bool IsMoveLegal(const LevelPropsTileData& _selectedTile, const PlayerController& _player) const;

private:
    void HandleMosueDown(Runtime::EventSender _sender, PlayerInputMouseDownEventArgs& _args);
    bool IsOwnPiece(const LevelPropsTileData& _tile, const PlayerController& _player) const;
    // Why a press that is not a legal move moves nothing; none for a press on an own piece that may
    // be picked up (that is a selection).
    std::optional<IllegalMoveReason> WhyIllegal(const LevelPropsTileData& _tile,
                                                const PlayerController& _player) const;

    // The point pressed last by anybody; none before the first press on the board.
    LevelPropsTileData* lastSelected = nullptr;
    Runtime::Ref<Runtime::TilemapCollider2D> tilemapCollider;
    std::optional<TileSelectedEventArgs> tileSelectedEventArgs;
    std::optional<TileUnSelectedEventArgs> tileUnSelectedEventArgs;
    std::optional<IllegalMoveEventArgs> illegalMoveEventArgs;
    // One token, subscribed to every player.
    std::vector<Runtime::EventHandler<PlayerInputMouseDownEventArgs>*>
        mouseDownEventHandlerToken; // one per player
};

} // namespace Quorvel::Game::Tessik::Engine
