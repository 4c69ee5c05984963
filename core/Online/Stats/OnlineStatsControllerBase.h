#pragma once

#include "core/Engine/Common/MVCBase/ControllerBaseSingleton.h"
#include "core/Engine/Stats/IStatsManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Quorvel::Core::Online
{

// A player's online statistics hub: the stats manager found, at creation, among the children of a
// scene object set in the scene (none when it is not set or holds none).
template <class T> class OnlineStatsControllerBase : public Engine::ControllerBaseSingleton<T>
{
public:
    Runtime::Ref<Runtime::GameObject> statsManagerObject;
    Engine::IStatsManager* StatsManager = nullptr;

protected:
    void OnSingletonAwake() override
    {
        if (auto* holder = statsManagerObject.Get())
        {
            StatsManager = holder->template GetComponentInChildren<Engine::IStatsManager>();
        }
    }
};

} // namespace Quorvel::Core::Online
