#pragma once

#include "core/Engine/Common/MVCBase/SingletonComponent.h"
#include "runtime/object/Component.h"

namespace Quorvel::Core::Engine
{

// A singleton whose first instance's scene object (with its whole hierarchy) survives scene loads; the
// copy a later load brings is destroyed at creation.
template <class T>
class PersistentGameObjectSingleton
    : public SingletonComponent<T, Runtime::Component, SingletonFamily::PersistentGameObject>
{
};

} // namespace Quorvel::Core::Engine
