#include "core/System/EngineManager.h"

#include "core/Engine/Common/MVCBase/IPlayerManager.h"
#include "core/System/Platform/SystemPlatform.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::CoreSystem
{

void EngineManager::OnSingletonAwake()
{
    // The scene builder's components all exist by now: creation calls wait until the scene is built.
    activePlayers.clear();
    for (Engine::IPlayerManager* manager : World().FindObjectsOfType<Engine::IPlayerManager>())
        activePlayers.emplace_back(manager->GetGameObject());
    SystemPlatform::Screen().SleepTimeout(sleepTimeout);
}

} // namespace Quorvel::Core::CoreSystem
