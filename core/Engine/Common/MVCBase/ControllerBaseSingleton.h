#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/SingletonComponent.h"

namespace Quorvel::Core::Engine
{

// A controller of which there is one. The kept instance registers with its update manager and sets
// AlwaysUpdate before OnSingletonAwake runs (which may clear it again); a duplicate never registers.
template <class T>
class ControllerBaseSingleton : public SingletonComponent<T, ControllerBase, SingletonFamily::BehaviourBase>
{
};

} // namespace Quorvel::Core::Engine
