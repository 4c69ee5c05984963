#pragma once

#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/scene/SceneEventArgs.h"

#include <string>

namespace Tessik
{

// Autoplay through the online flow, started in a lobby: survives the scene loads, prints each scene
// that loads ("scene: NAME"), and in the networked round hands this device's own seat to the computer,
// whose presses then go to the other device like a person's, and reports the round. A connection that
// ends with a reason outside a round is printed and ends the run with exit code 1.
// With lan set, the first lobby's local-network play is pressed as a player would: "host" (printing
// "lan: hosting on ADDRESS"), "found" (the first game a beacon announces, once one is heard) or an
// address typed and joined.
class OnlineAutoplay : public Runtime::Component
{
public:
    OnlineAutoplay() { ReceiveUpdates(true); }

    std::string lan;

    static bool Failed() { return failed; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleSceneLoaded(const Runtime::Scene& _scene);
    // Presses the lobby's local-network play once, when there is what to press.
    void PressLan();

    bool lanPressed = false;

    static inline bool failed = false;
    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoaded{
        [this](Runtime::EventSender, Runtime::SceneLoadedEventArgs& _args)
        { HandleSceneLoaded(_args.scene); }};
};

} // namespace Tessik
