/*
 * Caches the piece's collider and metadata on waking; the skin loader's Awake dereferences
 * MetaData(), so this must have run by then.
 */
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"

#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::Engine
{

void PlayerPropsGamePieceController::Awake()
{
    ControllerBase::Awake();
    collider = GetComponent<Runtime::Collider2D>();
    metaData = Owner().GetComponentInChildren<PlayerPropsGamePieceMetaData>(true);
}

} // namespace Quorvel::Game::Tessik::Engine
