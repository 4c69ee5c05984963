#pragma once

#include "core/Engine/Common/MVCBase/SingletonComponent.h"
#include "runtime/object/Component.h"

namespace Quorvel::Core::Engine
{

// A scene-bound singleton component: the first instance is reachable through Instance(), a second one
// destroys its own scene object at once. Derive as `class X : public GameObjectSingleton<X>` and do
// creation work in OnSingletonAwake.
template <class T>
class GameObjectSingleton : public SingletonComponent<T, Runtime::Component, SingletonFamily::GameObject>
{
};

} // namespace Quorvel::Core::Engine
