#pragma once

#include "core/System/Logging/Logging.h"
#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::Engine
{

// The singleton bases differ in their log texts by family.
enum class SingletonFamily
{
    GameObject,           // GameObjectSingleton<T>
    PersistentGameObject, // PersistentGameObjectSingleton<T> and PersistentManagerSingleton<T>
    BehaviourBase,        // the behaviour, controller and manager singletons
};

// The per-class instance of the singleton bases and the rule they apply at creation. The instance is
// a handle: once the engine destroys it, it reads empty and the next one created takes its place.
template <class T> class SingletonInstance
{
public:
    static T* Get() { return instance.Get(); }

    // Returns false when _self was a second instance and its scene object has been destroyed at once;
    // the caller then stops its creation step. A persistent first instance's object survives loads.
    static bool Apply(Runtime::Component& _self, SingletonFamily _family)
    {
        using CoreSystem::Logging;
        const auto instanceId = _self.Owner().GetInstanceID();
        if (auto* log = Logging::Instance())
        {
            if (_family == SingletonFamily::BehaviourBase)
                log->Log("{0} - Awoken. Initializing Behavoir Base Singleton pattern. Instance Id : {1}",
                         _self.ClassName(), instanceId);
            else
                log->Log("{0} - Awoken. Initializing Singleton pattern. Instance Id : {1}", _self.ClassName(),
                         instanceId);
        }

        if (!instance)
        {
            if (auto* log = Logging::Instance())
                log->Log("{0} - Setting first instance. Instance Id : {1}", _self.ClassName(), instanceId);
            instance = dynamic_cast<T*>(&_self);
            if (!instance)
                LogDowncastFailed(_self, _family);
            else if (_family == SingletonFamily::PersistentGameObject)
                _self.World().DontDestroyOnLoad(_self.Owner());
            return true;
        }
        if (instance.Get() != dynamic_cast<T*>(&_self))
        {
            if (auto* log = Logging::Instance())
                log->LogWarning("{0} - Destroying secondary instance. Instance Id : {1}", _self.ClassName(),
                                instanceId);
            _self.World().DestroyImmediate(_self.Owner());
            return false;
        }
        return true;
    }

private:
    static void LogDowncastFailed(const Runtime::Component& _self, SingletonFamily _family)
    {
        auto* log = CoreSystem::Logging::Instance();
        if (!log)
            return;
        const std::string name = _self.ClassName();
        const std::string target = Runtime::ClassName(typeid(T));
        switch (_family)
        {
        case SingletonFamily::GameObject:
            log->LogError("{0} - Could not downcast this ({0}) to type {1}. Is you class derived from "
                          "GameObjectSingleton<T>?",
                          name, target);
            break;
        case SingletonFamily::PersistentGameObject:
            log->LogError("{0} - Could not downcast this ({0}) to type {1}. Is you class derived from "
                          "PersistentGameObjectSingleton<T>?",
                          name, target);
            break;
        case SingletonFamily::BehaviourBase:
            log->LogError("{0} - Could not downcast this ({0}) to type {1}. Is you class derived from "
                          "BehaviourBaseSingleton<T>?",
                          name, target);
            break;
        }
    }

    static inline Runtime::Ref<T> instance;
};

} // namespace Quorvel::Core::Engine
