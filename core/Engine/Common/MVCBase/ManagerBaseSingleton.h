#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/Common/MVCBase/SingletonComponent.h"

namespace Quorvel::Core::Engine
{

// A manager of which there is one. The kept instance registers with its update manager before
// OnSingletonAwake runs; a duplicate never registers.
template <class T>
class ManagerBaseSingleton : public SingletonComponent<T, ManagerBase, SingletonFamily::BehaviourBase>
{
};

} // namespace Quorvel::Core::Engine
