#pragma once

#include "core/Engine/Common/MVCBase/SingletonInstance.h"
#include "core/Online/Multiplayer/Photon/Behaviours/PhotonBehaviourBase.h"

namespace Quorvel::Core::Online::Multiplayer
{

// A multiplayer behaviour of which there is one, under the singleton rule of BehaviourBaseSingleton<T>
// (same messages). Its creation work goes in OnSingletonAwake, which a destroyed duplicate never runs.
template <class T> class PhotonBehaviourBaseSingleton : public PhotonBehaviourBase
{
public:
    static T* Instance() { return Engine::SingletonInstance<T>::Get(); }

protected:
    void Awake() final
    {
        if (Engine::SingletonInstance<T>::Apply(*this, Engine::SingletonFamily::BehaviourBase))
        {
            OnSingletonAwake();
        }
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Online::Multiplayer
