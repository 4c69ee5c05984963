/*
 * Copies the configured enableLogging into the shared Logging::EnableLogging once, then lets F2
 * flip only the shared flag, so enableLogging itself keeps its configured value.
 */
#include "core/System/Logging/DebugManager.h"

#include "core/System/Logging/Logging.h"
#include "runtime/input/InputState.h"
#include "runtime/input/KeyCode.h"
#include "runtime/object/World.h"

namespace Quorvel::Core::CoreSystem
{

void DebugManager::OnSingletonAwake()
{
    Logging::EnableLogging = enableLogging;
}

void DebugManager::Update()
{
    if (enableDebugInput && World().Input().GetKeyDown(Runtime::KeyCode::F2))
        Logging::EnableLogging = !Logging::EnableLogging;
}

} // namespace Quorvel::Core::CoreSystem
