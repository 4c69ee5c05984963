#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "core/System/Timers/CountDownTimer.h"
#include "game/Engine/Game/Session/SessionConfig.h"
#include "runtime/events/EventCallback.h"

#include <memory>

namespace Quorvel::Game::Tessik::Engine
{

// One per game scene: joins the open session (or starts one), opens the round's frame at the first
// frame, runs the session count-down (standing still while the game is paused) and closes the frame
// when the scene goes away. When the count-down runs out the session ends, the run remembers it as the
// session played last (as it does on leaving the scene), and its end scene is loaded.
class SessionManager : public Core::Engine::ManagerBaseSingleton<SessionManager>
{
public:
    SessionManager();

    // Set in the scene; the asset outlives every scene that uses it.
    SessionConfig* sessionConfig = nullptr;
    bool resetSessionOnSceneChange = false;

    SessionConfig* Config() const { return sessionConfig; }
    // Made at creation; the HUD shows its remaining Duration.
    Core::CoreSystem::CountDownTimer* SessionCountDown() const { return sessionCountDown.get(); }

protected:
    void OnSingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ResetSession();
    void StartSession();
    void StartSessionFrame();
    void EndSessionFrame();
    void RememberAsPlayedLast();
    void EndSession();
    void HandleSessionCountDownTimerCompleted(Runtime::EventSender _sender,
                                              Core::CoreSystem::CountDownTimerCompletedEventArgs& _args);

    std::unique_ptr<Core::CoreSystem::CountDownTimer> sessionCountDown;
    // The round this scene opened, and the engine's game time then: a round lasts as long as the
    // engine ran it, so headless runs on the simulated clock record the same durations as real play,
    // and the time scale stands at 0 while the game is paused, so a pause does not count.
    std::weak_ptr<SessionFrame> openedFrame;
    double openedAtTime = 0;
    Runtime::EventCallback<Core::CoreSystem::CountDownTimerCompletedEventArgs> sessionCountDownCompleted;
};

} // namespace Quorvel::Game::Tessik::Engine
