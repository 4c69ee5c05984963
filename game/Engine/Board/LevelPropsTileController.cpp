/*
 * Looks up the board's metadata component through its own object when the singleton awakes and
 * keeps a reference to it.
 */
#include "game/Engine/Board/LevelPropsTileController.h"

#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Game::Tessik::Engine
{

void LevelPropsTileController::OnSingletonAwake()
{
    metaData = Owner().GetComponentInChildren<LevelPropsTileMetaData>(true);
}

} // namespace Quorvel::Game::Tessik::Engine
