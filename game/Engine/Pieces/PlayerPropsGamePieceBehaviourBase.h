#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "runtime/object/Ref.h"
#include "runtime/object/ReferenceRemap.h"

namespace Quorvel::Game::Tessik::Engine
{

class PlayerPropsGamePieceController;

// A behaviour of one piece, attached to the piece's controller set in the scene. A copy of the piece
// points its behaviours at the copy's controller.
class PlayerPropsGamePieceBehaviourBase : public Core::Engine::BehaviourBase
{
public:
    Runtime::Ref<PlayerPropsGamePieceController> gamePieceController;

protected:
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override
    {
        BehaviourBase::RemapReferences(_remap);
        _remap(gamePieceController);
    }
};

} // namespace Quorvel::Game::Tessik::Engine
