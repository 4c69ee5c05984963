#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/SingletonComponent.h"

namespace Quorvel::Core::Engine
{

// A behaviour of which there is one. It does not attach to a controller by itself: its
// OnSingletonAwake calls AttachToController.
template <class T>
class BehaviourBaseSingleton : public SingletonComponent<T, BehaviourBase, SingletonFamily::BehaviourBase>
{
};

} // namespace Quorvel::Core::Engine
