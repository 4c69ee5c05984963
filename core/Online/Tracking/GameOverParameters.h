#pragma once

#include <nlohmann/json.hpp>

namespace Quorvel::Core::Online
{

// The start of every game-over cloud-script map: "levelName" (the scene's WorldMetaData) and
// "gameMode" (the GameStateManager's game mode); empty texts where the scene has neither.
struct GameOverParameters
{
    static nlohmann::ordered_json LevelAndMode();
};

} // namespace Quorvel::Core::Online
