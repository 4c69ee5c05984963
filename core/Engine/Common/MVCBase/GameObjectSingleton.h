#pragma once

#include "core/Engine/Common/MVCBase/SingletonInstance.h"
#include "runtime/object/Component.h"

namespace Quorvel::Core::Engine
{

// A scene-bound singleton component: the first instance is reachable through Instance(), a second one
// destroys its own scene object at once. Derive as `class X : public GameObjectSingleton<X>`, and do
// creation work in OnSingletonAwake, which a destroyed duplicate never reaches.
template <class T> class GameObjectSingleton : public Runtime::Component
{
public:
    // Null when there is none or it was destroyed.
    static T* Instance() { return SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (SingletonInstance<T>::Apply(*this, SingletonInstance<T>::Family::GameObject))
            OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Engine
