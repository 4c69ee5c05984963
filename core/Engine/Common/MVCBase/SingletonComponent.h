#pragma once

#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Engine/Common/MVCBase/SingletonInstance.h"
#include "runtime/scene/SceneError.h"

#include <type_traits>

namespace Quorvel::Core::Engine
{

// What the six singleton bases share. Awake is final: it applies the singleton rule and, for the
// instance that is kept, runs the role's own creation step (a controller registers and sets
// AlwaysUpdate, a manager registers) and then OnSingletonAwake. Derived classes do their creation
// work there, so a destroyed duplicate never registers, subscribes or builds anything.
template <class T, class Role, SingletonFamily family> class SingletonComponent : public Role
{
public:
    // Null when there is none or it was destroyed.
    static T* Instance() { return SingletonInstance<T>::Get(); }
    // For code that cannot work without it: in a scene built without one, the scene fails to load with
    // "T is missing from the scene" (a Runtime::SceneError) instead of crashing.
    static T& Required()
    {
        if (T* instance = Instance())
            return *instance;
        throw Runtime::SceneError(Runtime::ClassName(typeid(T)) + " is missing from the scene");
    }

protected:
    void Awake() final
    {
        if (!SingletonInstance<T>::Apply(*this, family))
            return;
        if constexpr (std::is_same_v<Role, ControllerBase>)
        {
            Role::Awake();
            this->AlwaysUpdate(true);
        }
        else if constexpr (std::is_same_v<Role, ManagerBase>)
        {
            Role::Awake();
        }
        OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
};

} // namespace Quorvel::Core::Engine
