/*
 * Carries the scenes a SceneManager notification concerns to its handlers, as copies.
 */
#pragma once

#include "runtime/scene/Scene.h"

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

} // namespace Runtime
