#pragma once

#include "core/Engine/Common/MVCBase/EntityMetaDataBase.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/space/Vector3.h"

namespace Quorvel::Game::Tessik::Engine
{

class LevelPropsTileData;
class PlayerController;

// What a piece is and where it stands. Invariant: a deployed piece and its point refer to each other;
// a spare piece has no point and no point refers to it.
class PlayerPropsGamePieceMetaData : public Core::Engine::EntityMetaDataBase
{
public:
    // The owning player; its manager's ID selects the skin.
    Runtime::Ref<PlayerController> parentPlayer;
    Runtime::Ref<PlayerPropsGamePieceSkinMetaData> Skin;
    // The point the piece stands on or is moving to; none while it is a spare. Points live as long as
    // the board.
    LevelPropsTileData* TileData = nullptr;
    bool IsInMotion = false;
    // The target of the current or last move, in world space.
    Runtime::Vector3 Destination;

protected:
    // The skin is part of the piece; the owner is not.
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override { _remap(Skin); }
};

} // namespace Quorvel::Game::Tessik::Engine
