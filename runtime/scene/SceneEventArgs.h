/*
 * Plain payloads for the scene manager's four events, each holding its own copies of the scenes
 * and failure text.
 */
#pragma once

#include "runtime/scene/Scene.h"

#include <string>

namespace Runtime
{

struct SceneLoadedEventArgs
{
    Scene scene;
};

struct SceneUnloadedEventArgs
{
    Scene scene;
};

struct ActiveSceneChangedEventArgs
{
    Scene previous;
    Scene next;
};

struct SceneFailedEventArgs
{
    Scene scene;
    std::string reason; // "Component.Step: what was wrong"
};

} // namespace Runtime
