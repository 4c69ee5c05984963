#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector2.h"

#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class PlayerPropsGamePieceController;

// Makes one player's pieces from a template piece, which is itself the first piece, and lays the
// copies out in a line from it. It only creates: it is not registered with an update manager.
class PlayerPropsGamePiecesManager : public Core::Engine::ManagerBase
{
public:
    Runtime::Ref<PlayerPropsGamePieceController> gamePiecePrefab;
    // Between neighbouring spare pieces, in this manager's local space.
    Runtime::Vector2 padding{1.0f, 0.0f};
    std::string pathActiveSkinAssetBundle;
    std::string activeSkinAssetName;
    std::vector<Runtime::Ref<PlayerPropsGamePieceController>> Pieces;

protected:
    void Awake() override;
};

} // namespace Quorvel::Game::Tessik::Engine
