#pragma once

#include "core/Engine/GameState/GameStateController.h"

namespace Quorvel::Core::Engine
{

// The GameStateController of the engine objects: on the EngineManager's scene object or below it,
// else the singleton's instance. Null when the scene has none.
GameStateController* EngineGameStateController();

} // namespace Quorvel::Core::Engine
