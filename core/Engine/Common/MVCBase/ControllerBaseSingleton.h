#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/SingletonInstance.h"

namespace Quorvel::Core::Engine
{

// A controller of which there is one. A kept instance registers with its update manager and sets
// AlwaysUpdate, then runs OnSingletonAwake (which may clear AlwaysUpdate again); a duplicate is
// destroyed and never registered.
template <class T> class ControllerBaseSingleton : public ControllerBase
{
public:
    static T* Instance() { return SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (!SingletonInstance<T>::Apply(*this, SingletonInstance<T>::Family::BehaviourBase))
            return;
        ControllerBase::Awake();
        AlwaysUpdate(true);
        OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Engine
