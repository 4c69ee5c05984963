#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <cstdint>
#include <vector>

namespace Quorvel::Core::CoreSystem
{

// The root scene object of the engine components: a controller that finds no update manager among
// its parents takes the one below this object. At creation it lists the scene's player managers and
// applies the screen's sleep time-out.
class EngineManager : public Engine::GameObjectSingleton<EngineManager>
{
public:
    enum class SleepTimeoutOption : std::int32_t
    {
        NeverSleep = -1,
        SystemSetting = -2,
    };

    static constexpr std::int32_t MaxPlayers = 4;

    // A SleepTimeoutOption, or a number of seconds.
    std::int32_t sleepTimeout = static_cast<std::int32_t>(SleepTimeoutOption::SystemSetting);

    // The scene objects of the scene's player managers, in the order found at creation.
    const std::vector<Runtime::Ref<Runtime::GameObject>>& ActivePlayers() const { return activePlayers; }

protected:
    void OnSingletonAwake() override;

private:
    std::vector<Runtime::Ref<Runtime::GameObject>> activePlayers;
};

} // namespace Quorvel::Core::CoreSystem
