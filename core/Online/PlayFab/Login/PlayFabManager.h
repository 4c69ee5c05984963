#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "core/Online/PlayFab/Login/PlayFabLoginEventArgs.h"
#include "runtime/events/EventHandler.h"

namespace Quorvel::Core::Online
{

// The persistent owner of the backend connection: each frame it delivers the finished calls'
// callbacks (PlayFabClientAPI::Service), so every online answer arrives on the main thread at one
// point of the frame. It listens to LoginResultEvent and does nothing with it.
class PlayFabManager : public Engine::PersistentManagerSingleton<PlayFabManager>
{
protected:
    void Start() override;
    void Update() override;

private:
    void HandleLoginResult(Runtime::EventSender, PlayFabLoginResultEventArgs&) {}

    Runtime::EventHandler<PlayFabLoginResultEventArgs>* loginResultEventHandlerToken = nullptr;
};

} // namespace Quorvel::Core::Online
