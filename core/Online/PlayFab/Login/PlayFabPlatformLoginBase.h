#pragma once

#include "core/Online/PlayFab/Login/IPlayFabLogin.h"
#include "core/System/Events/DeferedEventQueueManager.h"

namespace Quorvel::Core::Online
{

// A provider with a deferred queue of its own, processed in Update (the sign-in behaviour's frame),
// so the platform's answers are acted on in a frame, never inside the platform's call.
class PlayFabPlatformLoginBase : public IPlayFabLogin
{
public:
    void Update() override { deferedEventQueueManager.Process(); }

protected:
    CoreSystem::DeferedEventQueueManager deferedEventQueueManager;
};

} // namespace Quorvel::Core::Online
