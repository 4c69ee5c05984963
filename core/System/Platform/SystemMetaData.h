#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "core/System/Platform/GraphicsSpecs.h"

#include <string>

namespace Quorvel::Core::CoreSystem
{

// The system settings of a scene, set by its builder.
class SystemMetaData : public Engine::GameObjectSingleton<SystemMetaData>
{
public:
    using GraphicsSpecs = CoreSystem::GraphicsSpecs;

    bool autoSetResolution = false;
    // Overwritten at start when autoSetResolution is set.
    GraphicsSpecs DeviceGraphicSpecs = GraphicsSpecs::Medium;
    bool EnableOnScreenDebug = false;
    // The scene a game is played in: set by the board-size selection and the scene-name buttons,
    // read by the buttons that start a game.
    std::string GameSceneName;

    bool AutoSetScreenResolution() const { return autoSetResolution; }
};

} // namespace Quorvel::Core::CoreSystem
