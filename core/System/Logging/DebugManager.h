#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"

namespace Quorvel::Core::CoreSystem
{

// Switches diagnostic logging on or off at creation, from enableLogging as set on its scene object;
// the switch is process-wide and outlives the scene. With enableDebugInput (on in debug builds)
// pressing F2 flips it at run time.
class DebugManager : public Engine::GameObjectSingleton<DebugManager>
{
public:
#ifdef NDEBUG
    static constexpr bool debugBuild = false;
#else
    static constexpr bool debugBuild = true;
#endif

    bool enableLogging = false;
    bool enableDebugInput = debugBuild;

    DebugManager()
    {
        ReceiveUpdates(true);
    }

protected:
    void OnSingletonAwake() override;
    void Update() override;
};

} // namespace Quorvel::Core::CoreSystem
