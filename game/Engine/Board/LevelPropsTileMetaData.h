#pragma once

#include "game/Engine/LevelPropsBoardState.h"
#include "runtime/object/Component.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The board's history: one snapshot per turn, appended by the board recorder.
class LevelPropsTileMetaData : public Runtime::Component
{
public:
    std::vector<LevelPropsBoardState> BoardStates;
};

} // namespace Quorvel::Game::Tessik::Engine
