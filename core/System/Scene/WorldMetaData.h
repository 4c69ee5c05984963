#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"

#include <string>

namespace Quorvel::Core::CoreSystem
{

// What a game scene says about its level: its name, as the online statistics and tracking report it.
class WorldMetaData : public Engine::GameObjectSingleton<WorldMetaData>
{
public:
    std::string levelName;
};

} // namespace Quorvel::Core::CoreSystem
