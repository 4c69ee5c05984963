#pragma once

#include "core/Engine/Common/MVCBase/SingletonInstance.h"
#include "runtime/object/Component.h"

namespace Quorvel::Core::Engine
{

// A singleton whose first instance's scene object (with its whole hierarchy) survives scene loads; the
// copy a later load brings is destroyed at creation. Creation work goes in OnSingletonAwake.
template <class T> class PersistentGameObjectSingleton : public Runtime::Component
{
public:
    static T* Instance() { return SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (SingletonInstance<T>::Apply(*this, SingletonInstance<T>::Family::PersistentGameObject))
            OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Engine
