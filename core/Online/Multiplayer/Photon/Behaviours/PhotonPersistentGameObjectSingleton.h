#pragma once

#include "core/Engine/Common/MVCBase/SingletonInstance.h"
#include "runtime/object/Component.h"

namespace Quorvel::Core::Online::Multiplayer
{

// A room-service-aware component that survives scene loads, under the singleton rule of
// PersistentGameObjectSingleton<T> (same messages; its first instance's object is kept across loads).
template <class T> class PhotonPersistentGameObjectSingleton : public Runtime::Component
{
public:
    static T* Instance() { return Engine::SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (Engine::SingletonInstance<T>::Apply(*this, Engine::SingletonFamily::PersistentGameObject))
        {
            OnSingletonAwake();
        }
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Online::Multiplayer
