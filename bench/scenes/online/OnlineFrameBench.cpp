// What the online components cost the frame, measured where a player meets it: the game's Leaderboard
// scene started cold (a new data folder, a new backend database), so that the sign-in, the profile
// chain and a leaderboard load all run, against the embedded backend slowed to answer each call after
// 200 ms, then once more after 2 s (a slow backend: about ten calls in a row, so some 20 s). Each run
// is bounded, and one that has not finished by its bound fails. Goals: no frame longer than 20 ms
// while either runs; in steady state after each, the online root's per-frame work (its controllers
// and managers, and the delivery of backend answers) under 0.1 ms. A missed goal is printed and the
// program exits 1.
// Run: build/release/bench/scenes/online/tessik_online_frame_bench
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "core/Online/Common/BackgroundFileWriter.h"
#include "core/Online/Common/OnlineDataFolder.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "game/Engine/Preferences/PlayerPrefs.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/events/EventCallback.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"
#include "services/backend/client/EmbeddedTransport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using Quorvel::Core::Online::PlayFabClientAPI;

constexpr double longestFrameGoalMs = 20.0;
constexpr double steadyOnlineGoalMs = 0.1;

// The embedded backend, answering each call after a delay (on the client's worker thread).
class SlowTransport final : public Tessik::Backend::BackendTransport
{
public:
    SlowTransport(std::unique_ptr<Tessik::Backend::BackendTransport> _inner, Clock::duration _delay)
        : inner(std::move(_inner)), delay(_delay)
    {
    }
    nlohmann::json Send(Tessik::Backend::Operation _operation, const nlohmann::json& _request,
                        const std::string& _ticket) override
    {
        std::this_thread::sleep_for(delay);
        return inner->Send(_operation, _request, _ticket);
    }

private:
    std::unique_ptr<Tessik::Backend::BackendTransport> inner;
    Clock::duration delay;
};

// One cold start against a backend of _delay; frames run for _bound at most.
struct StartCase
{
    std::chrono::milliseconds delay;
    std::chrono::seconds bound;
};

struct StartResult
{
    bool ran = false; // the scene had its online parts
    bool online = false;
    bool loaded = false;
    int frames = 0;
    double seconds = 0;
    double longestMs = 0;
    int longestFrame = 0;
    // The steady online work, measured after a finished run.
    std::size_t controllers = 0;
    std::size_t managers = 0;
    double steadyMedianMs = 0;
    double steadyP99Ms = 0;
    std::size_t strayAnswers = 0;
};

double Milliseconds(Clock::duration _duration)
{
    return std::chrono::duration<double, std::milli>(_duration).count();
}

template <class T> void CollectBelow(const Runtime::GameObject& _object, std::vector<T*>& _found)
{
    for (T* component : _object.GetComponents<T>())
        _found.push_back(component);
    for (std::size_t index = 0; index < _object.ChildCount(); ++index)
        CollectBelow(_object.Child(index), _found);
}

// Frames at a game's pace (a little sleep stands in for drawing and presenting) until a leaderboard
// has arrived and no call is left in flight, or the case's bound.
StartResult RunStart(const StartCase& _case)
{
    StartResult result;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("tessik-online-bench-" + std::to_string(::getpid()) + "-" + std::to_string(_case.delay.count()));
    std::filesystem::remove_all(folder);
    Quorvel::Game::Tessik::Engine::PlayerPrefs::UseFolder(folder);
    Quorvel::Core::Online::OnlineDataFolder::Use(folder);
    PlayFabClientAPI::UseTransport(
        [file = folder / "backend.sqlite", delay = _case.delay] {
            return std::make_unique<SlowTransport>(Tessik::Backend::EmbeddedTransport::OpenSqlite(file),
                                                   delay);
        });
    {
        Runtime::World world;
        Runtime::SimulatedClock clock;
        Runtime::FrameLoop loop(world, clock);
        world.Scenes().LoadScene("Leaderboard");
        world.Scenes().ApplyPendingLoad();
        auto* leaderboards = Quorvel::Core::Online::LeaderboardController::Instance();
        if (leaderboards != nullptr)
        {
            result.ran = true;
            int retrieved = 0;
            Runtime::EventCallback<Quorvel::Core::Online::LeaderboardRetrievedEventArgs> onRetrieved{
                [&retrieved](Runtime::EventSender, Quorvel::Core::Online::LeaderboardRetrievedEventArgs&)
                { ++retrieved; }};
            leaderboards->LeaderboardRetrievedEvent.Subscribe(onRetrieved);
            int idleFrames = 0;
            const auto start = Clock::now();
            while (idleFrames < 30 && Clock::now() - start < _case.bound)
            {
                const auto before = Clock::now();
                loop.RunFrame();
                const double frameMs = Milliseconds(Clock::now() - before);
                if (frameMs > result.longestMs)
                {
                    result.longestMs = frameMs;
                    result.longestFrame = result.frames;
                }
                ++result.frames;
                const bool loaded = retrieved > 0 && PlayFabClientAPI::CallsInFlight() == 0;
                idleFrames = loaded ? idleFrames + 1 : 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            result.seconds = Milliseconds(Clock::now() - start) / 1000;
            result.loaded = idleFrames >= 30;
            const auto* online = Quorvel::Core::Online::OnlineManager::Instance();
            result.online = online != nullptr && online->IsOnline();
            if (result.loaded && result.online)
            {
                // Steady state: the online root's per-frame work, run on its own many times.
                std::vector<Quorvel::Core::Engine::ControllerBase*> controllers;
                std::vector<Quorvel::Core::Engine::ManagerBase*> managers;
                CollectBelow(online->Owner(), controllers);
                CollectBelow(online->Owner(), managers);
                constexpr int rounds = 20000;
                std::vector<double> samples;
                samples.reserve(rounds);
                for (int round = 0; round < rounds; ++round)
                {
                    const auto before = Clock::now();
                    for (auto* controller : controllers)
                        controller->ControllerUpdate();
                    for (auto* manager : managers)
                        manager->ManagerUpdate();
                    result.strayAnswers += PlayFabClientAPI::Service();
                    samples.push_back(Milliseconds(Clock::now() - before));
                }
                std::sort(samples.begin(), samples.end());
                result.controllers = controllers.size();
                result.managers = managers.size();
                result.steadyMedianMs = samples[samples.size() / 2];
                result.steadyP99Ms = samples[samples.size() * 99 / 100];
            }
            leaderboards->LeaderboardRetrievedEvent.Unsubscribe(onRetrieved);
        }
    }
    // Drops the client; a call still out (a bounded run's) finishes on its worker first.
    PlayFabClientAPI::UseTransport({});
    Quorvel::Core::Online::BackgroundFileWriter::Flush();
    std::filesystem::remove_all(folder);
    return result;
}

} // namespace

int main()
{
    Runtime::AudioDevice audio(true);
    const StartCase cases[] = {{std::chrono::milliseconds(200), std::chrono::seconds(60)},
                               {std::chrono::milliseconds(2000), std::chrono::seconds(60)}};
    int failed = 0;
    for (const auto& startCase : cases)
    {
        const StartResult result = RunStart(startCase);
        const auto delay = static_cast<long long>(startCase.delay.count());
        if (!result.ran)
        {
            std::printf("the Leaderboard scene has no leaderboard service\n");
            return 1;
        }
        std::printf(
            "online start-up against a %lld ms backend: %d frames in %.1f s (%s), longest frame %.2f ms "
            "(frame %d; goal < %.0f ms)\n",
            delay, result.frames, result.seconds,
            result.loaded   ? "signed in, leaderboard loaded"
            : result.online ? "signed in, still loading at the bound"
                            : "not yet signed in at the bound",
            result.longestMs, result.longestFrame, longestFrameGoalMs);
        if (!(result.loaded && result.online))
        {
            std::printf("the sign-in and leaderboard load did not finish within %lld s\n",
                        static_cast<long long>(startCase.bound.count()));
            return 1;
        }
        if (result.longestMs >= longestFrameGoalMs)
        {
            std::printf("goal missed: a frame took %.2f ms while the online start-up ran against a %lld ms "
                        "backend (goal < %.0f ms)\n",
                        result.longestMs, delay, longestFrameGoalMs);
            failed = 1;
        }
        std::printf("steady online work per frame (%zu controllers, %zu managers, answer delivery): median "
                    "%.4f ms, p99 %.4f ms (goal < %.1f ms); %zu stray answers\n",
                    result.controllers, result.managers, result.steadyMedianMs, result.steadyP99Ms,
                    steadyOnlineGoalMs, result.strayAnswers);
        if (result.steadyMedianMs >= steadyOnlineGoalMs)
        {
            std::printf(
                "goal missed: the online components took %.4f ms a frame in steady state (goal < %.1f ms)\n",
                result.steadyMedianMs, steadyOnlineGoalMs);
            failed = 1;
        }
    }
    return failed;
}
