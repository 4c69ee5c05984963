#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/SingletonInstance.h"

namespace Quorvel::Core::Engine
{

// A behaviour of which there is one. It applies the singleton rule at creation and does not attach
// to a controller by itself: OnSingletonAwake calls AttachToController, and a destroyed duplicate
// never gets there.
template <class T> class BehaviourBaseSingleton : public BehaviourBase
{
public:
    static T* Instance() { return SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (SingletonInstance<T>::Apply(*this, SingletonInstance<T>::Family::BehaviourBase))
            OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Engine
