#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/Common/MVCBase/SingletonInstance.h"

namespace Quorvel::Core::Engine
{

// A manager of which there is one. A kept instance registers with its update manager, then runs
// OnSingletonAwake; a duplicate is destroyed and never registered.
template <class T> class ManagerBaseSingleton : public ManagerBase
{
public:
    static T* Instance() { return SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (!SingletonInstance<T>::Apply(*this, SingletonInstance<T>::Family::BehaviourBase))
            return;
        ManagerBase::Awake();
        OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Engine
