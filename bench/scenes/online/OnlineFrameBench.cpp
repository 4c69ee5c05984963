// What the online components cost the frame, measured where a player meets it: the game's Leaderboard
// scene started cold (a new data folder, a new backend database), so that the sign-in, the profile
// chain and a leaderboard load all run, against the embedded backend slowed to answer each call after
// 200 ms. Goals: no frame longer than 20 ms while that runs; in steady state afterwards, the online
// root's per-frame work (its controllers and managers, and the delivery of backend answers) under
// 0.1 ms. A missed goal is printed and the program exits 1.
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
constexpr auto backendDelay = std::chrono::milliseconds(200);

// The embedded backend, answering each call after backendDelay (on the client's worker thread).
class SlowTransport final : public Tessik::Backend::BackendTransport
{
public:
    explicit SlowTransport(std::unique_ptr<Tessik::Backend::BackendTransport> _inner)
        : inner(std::move(_inner))
    {
    }
    nlohmann::json Send(Tessik::Backend::Operation _operation, const nlohmann::json& _request,
                        const std::string& _ticket) override
    {
        std::this_thread::sleep_for(backendDelay);
        return inner->Send(_operation, _request, _ticket);
    }

private:
    std::unique_ptr<Tessik::Backend::BackendTransport> inner;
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

} // namespace

int main()
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("tessik-online-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    Quorvel::Game::Tessik::Engine::PlayerPrefs::UseFolder(folder);
    Quorvel::Core::Online::OnlineDataFolder::Use(folder);
    PlayFabClientAPI::UseTransport(
        [file = folder / "backend.sqlite"]
        { return std::make_unique<SlowTransport>(Tessik::Backend::EmbeddedTransport::OpenSqlite(file)); });

    Runtime::AudioDevice audio(true);
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop(world, clock);
    world.Scenes().LoadScene("Leaderboard");
    world.Scenes().ApplyPendingLoad();
    auto* leaderboards = Quorvel::Core::Online::LeaderboardController::Instance();
    if (leaderboards == nullptr)
    {
        std::printf("the Leaderboard scene has no leaderboard service\n");
        return 1;
    }
    int retrieved = 0;
    Runtime::EventCallback<Quorvel::Core::Online::LeaderboardRetrievedEventArgs> onRetrieved{
        [&retrieved](Runtime::EventSender, Quorvel::Core::Online::LeaderboardRetrievedEventArgs&)
        { ++retrieved; }};
    leaderboards->LeaderboardRetrievedEvent.Subscribe(onRetrieved);

    // Frames at a game's pace (a little sleep stands in for drawing and presenting) until a
    // leaderboard has arrived and no call is left in flight.
    double longestMs = 0;
    int longestFrame = 0;
    int frames = 0;
    int idleFrames = 0;
    const auto start = Clock::now();
    while (idleFrames < 30 && Clock::now() - start < std::chrono::seconds(60))
    {
        const auto before = Clock::now();
        loop.RunFrame();
        const double frameMs = Milliseconds(Clock::now() - before);
        if (frameMs > longestMs)
        {
            longestMs = frameMs;
            longestFrame = frames;
        }
        ++frames;
        const bool loaded = retrieved > 0 && PlayFabClientAPI::CallsInFlight() == 0;
        idleFrames = loaded ? idleFrames + 1 : 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double loadSeconds = Milliseconds(Clock::now() - start) / 1000;
    const auto* online = Quorvel::Core::Online::OnlineManager::Instance();
    if (idleFrames < 30 || online == nullptr || !online->IsOnline())
    {
        std::printf("the sign-in and leaderboard load did not finish within 60 s\n");
        return 1;
    }

    // Steady state: the online root's per-frame work, run on its own many times.
    std::vector<Quorvel::Core::Engine::ControllerBase*> controllers;
    std::vector<Quorvel::Core::Engine::ManagerBase*> managers;
    CollectBelow(online->Owner(), controllers);
    CollectBelow(online->Owner(), managers);
    constexpr int rounds = 20000;
    std::vector<double> samples;
    samples.reserve(rounds);
    std::size_t delivered = 0;
    for (int round = 0; round < rounds; ++round)
    {
        const auto before = Clock::now();
        for (auto* controller : controllers)
            controller->ControllerUpdate();
        for (auto* manager : managers)
            manager->ManagerUpdate();
        delivered += PlayFabClientAPI::Service();
        samples.push_back(Milliseconds(Clock::now() - before));
    }
    std::sort(samples.begin(), samples.end());
    const double medianMs = samples[samples.size() / 2];

    std::printf(
        "online start-up against a %lld ms backend: %d frames in %.1f s, longest frame %.2f ms (frame %d; "
        "goal < %.0f ms)\n",
        static_cast<long long>(backendDelay.count()), frames, loadSeconds, longestMs, longestFrame,
        longestFrameGoalMs);
    std::printf(
        "steady online work per frame (%zu controllers, %zu managers, answer delivery): median %.4f ms, "
        "p99 %.4f ms (goal < %.1f ms); %zu stray answers\n",
        controllers.size(), managers.size(), medianMs, samples[samples.size() * 99 / 100], steadyOnlineGoalMs,
        delivered);
    leaderboards->LeaderboardRetrievedEvent.Unsubscribe(onRetrieved);
    PlayFabClientAPI::UseTransport({});
    Quorvel::Core::Online::BackgroundFileWriter::Flush();
    std::filesystem::remove_all(folder);

    int failed = 0;
    if (longestMs >= longestFrameGoalMs)
    {
        std::printf("goal missed: a frame took %.2f ms while the online start-up ran (goal < %.0f ms)\n",
                    longestMs, longestFrameGoalMs);
        failed = 1;
    }
    if (medianMs >= steadyOnlineGoalMs)
    {
        std::printf(
            "goal missed: the online components took %.4f ms a frame in steady state (goal < %.1f ms)\n",
            medianMs, steadyOnlineGoalMs);
        failed = 1;
    }
    return failed;
}
