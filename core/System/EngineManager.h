#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"

namespace Quorvel::Core::CoreSystem
{

// The root scene object of the engine components: a controller that finds no update manager among
// its parents takes the one below this object.
class EngineManager : public Engine::GameObjectSingleton<EngineManager>
{
};

} // namespace Quorvel::Core::CoreSystem
