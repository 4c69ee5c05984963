// "Smoke": the smallest scene that exercises the whole frame: a component is awoken, started, updated
// every frame, and runs a routine that waits one second of game time, then asks the game to quit.
#include "runtime/log/Log.h"
#include "runtime/loop/Routine.h"
#include "runtime/object/World.h"
#include "runtime/scene/SceneRegistry.h"

#include <string>

namespace
{

class SmokeProbe : public Runtime::Component
{
public:
    SmokeProbe() { ReceiveUpdates(true); }

protected:
    void Start() override { StartRoutine(QuitAfterOneSecond()); }
    void Update() override { ++updates; }

private:
    Runtime::Routine QuitAfterOneSecond()
    {
        co_await Runtime::WaitForSeconds{1.0};
        Runtime::Log::Info("Smoke: quitting after " + std::to_string(updates) + " updates");
        World().RequestQuit();
    }

    int updates = 0;
};

const Runtime::SceneRegistration smoke("Smoke", [](Runtime::World& world)
                                       { world.CreateGameObject("Smoke").AddComponent<SmokeProbe>(); });

} // namespace
