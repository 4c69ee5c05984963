/*
 * Reads the current level name and game mode from two singletons into an ordered JSON map that
 * callers extend with their own entries.
 */
#include "core/Online/Tracking/GameOverParameters.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "core/System/Scene/WorldMetaData.h"

namespace Quorvel::Core::Online
{

nlohmann::ordered_json GameOverParameters::LevelAndMode()
{
    const auto* world = CoreSystem::WorldMetaData::Instance();
    const auto* state = Engine::GameStateManager::Instance();
    // Both the manager and its mode may be null; either way the key is still written, with empty
    // text.
    const auto* mode = state ? state->GameMode() : nullptr;
    nlohmann::ordered_json parameters;
    parameters["levelName"] = world ? world->levelName : std::string();
    parameters["gameMode"] = mode ? mode->Name() : std::string();
    return parameters;
}

} // namespace Quorvel::Core::Online
