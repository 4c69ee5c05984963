#pragma once

#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/scene/SceneEventArgs.h"

namespace Tessik
{

// Autoplay through the online flow, started in a lobby: survives the scene loads, prints each scene
// that loads ("scene: NAME"), and in the networked round hands this device's own seat to the computer,
// whose presses then go to the other device like a person's, and reports the round. A log-in that
// fails is printed with its reason and ends the run with exit code 1.
class OnlineAutoplay : public Runtime::Component
{
public:
    OnlineAutoplay() { ReceiveUpdates(true); }

    static bool Failed() { return failed; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleSceneLoaded(const Runtime::Scene& _scene);

    static inline bool failed = false;
    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoaded{
        [this](Runtime::EventSender, Runtime::SceneLoadedEventArgs& _args)
        { HandleSceneLoaded(_args.scene); }};
};

} // namespace Tessik
