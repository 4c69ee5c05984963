/*
 * Carries a timed session across game scenes. On waking it decides whether the config's session
 * goes on or is replaced, and builds the count-down from the seconds left. Start then opens a
 * round in the config's list, and destruction closes it with the game time it took, which shortens
 * the count-down of the next scene. The config holds the state that passes between scenes, while
 * GlobalSessionManager keeps the run's id, the decided rounds and the session played last.
 */
#include "game/Engine/Game/Session/SessionManager.h"

#include "core/System/Scene/GlobalSceneManager.h"
#include "game/Engine/Common/PauseWithTheGame.h"
#include "game/Engine/Game/Session/GlobalSessionManager.h"
#include "runtime/object/World.h"

namespace Quorvel::Game::Tessik::Engine
{

using Core::CoreSystem::Guid;

namespace
{

// An empty history or a missing scene manager counts as different. With a history ending in "B",
// the name "B" gives false and "A" gives true.
bool DiffersFromLastScene(const std::string& _sceneName)
{
    const auto* sceneManager = Core::CoreSystem::GlobalSceneManager::Instance();
    return sceneManager == nullptr || sceneManager->SceneHistory().empty() ||
           sceneManager->SceneHistory().back() != _sceneName;
}

} // namespace

SessionManager::SessionManager()
    : sessionCountDownCompleted(
          [this](Runtime::EventSender _sender, Core::CoreSystem::CountDownTimerCompletedEventArgs& _args)
          { HandleSessionCountDownTimerCompleted(_sender, _args); })
{
}

void SessionManager::OnSingletonAwake()
{
    const std::string sceneName = World().Scenes().ActiveScene().name;
    const auto* global = GlobalSessionManager::Instance();
    double remaining = 0;
    if (sessionConfig != nullptr && global != nullptr)
    {
        // The config can still hold a session of another run; the run id stored in it gives that
        // away.
        const bool otherRun = sessionConfig->GlobalSessionId() != global->SessionId();
        const bool sceneChanged = resetSessionOnSceneChange && (sceneName != sessionConfig->SessionScene() ||
                                                                DiffersFromLastScene(sceneName));
        if (otherRun || sceneChanged)
        {
            ResetSession();
            StartSession();
        }
        // Read after a possible reset, so a new session gets its full time less the offset. With a
        // duration of 300, no offset and closed rounds of 180 and 120, 0 is left and the session
        // ends at once.
        remaining = sessionConfig->RemainingTime();
        sessionConfig->SessionScene(sceneName);
        if (remaining <= 0)
        {
            EndSession();
        }
    }
    sessionCountDown = std::make_unique<Core::CoreSystem::CountDownTimer>(*this, remaining);
    sessionCountDown->CountDownCompletedEvent.Subscribe(sessionCountDownCompleted);
    if (auto* gameState = Core::Engine::GameStateController::Instance())
    {
        PauseWithTheGame(DeferedEventQueueManagerRef(), *gameState, *sessionCountDown);
    }
}

void SessionManager::Start()
{
    ManagerBaseSingleton::Start();
    if (sessionConfig == nullptr || GlobalSessionManager::Instance() == nullptr)
    {
        return;
    }
    // A session that ran out leaves the config reset, so the next scene to use it can start a new
    // one here.
    if (!sessionConfig->SessionStarted())
    {
        StartSession();
    }
    StartSessionFrame();
}

void SessionManager::OnDestroy()
{
    EndSessionFrame();
    RememberAsPlayedLast();
    ManagerBaseSingleton::OnDestroy();
}

// Drops only the config's hold on the frames. Decided rounds live on in the run's list; an
// undecided one loses its owner here, and openedFrame then locks to null.
void SessionManager::ResetSession()
{
    sessionConfig->SessionId(Guid());
    sessionConfig->SessionStarted(false);
    sessionConfig->Frames().clear();
}

void SessionManager::StartSession()
{
    GlobalSessionManager& global = GlobalSessionManager::Required();
    sessionConfig->GlobalSessionId(global.SessionId());
    sessionConfig->SessionId(Guid::NewGuid());
    sessionConfig->SessionStarted(true);
    // Adds the empty list at once, so sessions stand in the order they were opened even when no
    // round gets decided.
    global.SessionFrames().GetOrAdd(sessionConfig->SessionId());
}

void SessionManager::StartSessionFrame()
{
    auto frame = std::make_shared<SessionFrame>();
    frame->SessionId = Guid::NewGuid();
    frame->SessionStartTime = SessionFrame::Clock::now();
    openedFrame = frame;
    openedAtTime = World().Time().Time();
    sessionConfig->Frames().push_back(std::move(frame));
    if (sessionCountDown->Duration() > 0)
    {
        sessionCountDown->Start();
    }
}

void SessionManager::EndSessionFrame()
{
    // Only the round this scene opened: a scene that never started has none, and a round decided
    // just before its session ran out is still closed in the run's list of decided rounds.
    const auto frame = openedFrame.lock();
    if (!frame)
    {
        return;
    }
    // A round opened at game time 12.5 and closed at 40 lasts 27.5 seconds. The stop time is the
    // start plus that, not a second reading of the wall clock, so the fields agree with each
    // other.
    frame->SessionDuration = World().Time().Time() - openedAtTime;
    frame->SessionStopTime =
        frame->SessionStartTime + std::chrono::duration_cast<SessionFrame::Clock::duration>(
                                      std::chrono::duration<double>(frame->SessionDuration));
}

// The summary scene shows this session, whatever sessions the run opened before it. A session that
// ran out has already been remembered and reset, so leaving its scene changes nothing.
void SessionManager::RememberAsPlayedLast()
{
    auto* global = GlobalSessionManager::Instance();
    if (global != nullptr && sessionConfig != nullptr && !sessionConfig->SessionId().IsEmpty())
    {
        global->LastPlayedSessionId(sessionConfig->SessionId());
    }
}

void SessionManager::EndSession()
{
    // Must come before the reset, which empties the id that is to be remembered.
    RememberAsPlayedLast();
    ResetSession();
    if (!sessionConfig->EndScene.empty())
    {
        World().Scenes().LoadScene(sessionConfig->EndScene);
    }
}

void SessionManager::HandleSessionCountDownTimerCompleted(Runtime::EventSender,
                                                          Core::CoreSystem::CountDownTimerCompletedEventArgs&)
{
    EndSession();
}

} // namespace Quorvel::Game::Tessik::Engine
