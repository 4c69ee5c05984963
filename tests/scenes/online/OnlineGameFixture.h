#pragma once

#include "core/Engine/GameState/GameStateManager.h"
#include "core/Online/Common/OnlineManager.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/PlayFab/Login/ISocialPlatform.h"
#include "core/Online/Profile/PlayerOneOnlineManager.h"
#include "runtime/log/LogCapture.h"
#include "scenes/ComputerScene.h"
#include "scenes/GameModes.h"
#include "services/backend/client/BackendTransport.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/core/SharedSecretIdentityVerifier.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Quorvel::Game::Tessik::Scenes
{

// The account backend in the test's process, on a SQLite file of the test's folder, with the
// shared-secret Google verifier. Every call that reaches it is recorded; it can be taken down (calls
// fail as an unreachable server's do) and slowed.
struct TestBackend
{
    static constexpr const char* googleSecret = "online-test-secret";

    explicit TestBackend(const std::filesystem::path& _folder)
    {
        std::filesystem::create_directories(_folder);
        ::Tessik::Backend::BackendSettings settings;
        settings.verifier = std::make_shared<::Tessik::Backend::SharedSecretIdentityVerifier>(googleSecret);
        settings.log = [](const std::string&) {};
        service = std::make_shared<::Tessik::Backend::BackendService>(
            ::Tessik::Backend::Storage::OpenSqlite(_folder / "test-backend.sqlite"), std::move(settings));
    }

    std::vector<std::pair<::Tessik::Backend::Operation, nlohmann::json>> Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
    std::vector<nlohmann::json> RequestsOf(::Tessik::Backend::Operation _operation)
    {
        std::vector<nlohmann::json> found;
        for (auto& [operation, request] : Calls())
            if (operation == _operation)
                found.push_back(request);
        return found;
    }

    std::shared_ptr<::Tessik::Backend::BackendService> service;
    std::atomic<bool> down{false};
    std::atomic<int> delayMilliseconds{0};
    std::mutex mutex;
    std::vector<std::pair<::Tessik::Backend::Operation, nlohmann::json>> calls;
    std::vector<std::pair<::Tessik::Backend::Operation, nlohmann::json>> results;
};

class TestTransport final : public ::Tessik::Backend::BackendTransport
{
public:
    explicit TestTransport(std::shared_ptr<TestBackend> _backend) : backend(std::move(_backend)) {}

    nlohmann::json Send(::Tessik::Backend::Operation _operation, const nlohmann::json& _request,
                        const std::string& _sessionTicket) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(backend->delayMilliseconds.load()));
        if (backend->down)
            throw ::Tessik::Backend::BackendError(::Tessik::Backend::ErrorCode::ConnectionError,
                                                  "The backend could not be reached");
        {
            std::lock_guard lock(backend->mutex);
            backend->calls.emplace_back(_operation, _request);
        }
        auto result = backend->service->Call(_operation, _request, _sessionTicket);
        std::lock_guard lock(backend->mutex);
        backend->results.emplace_back(_operation, result);
        return result;
    }

private:
    std::shared_ptr<TestBackend> backend;
};

// A stand-in for the phone's Google Play Games client.
struct FakeSocialPlatform final : Core::Online::ISocialPlatform
{
    bool authenticates = true;
    std::string codeAtOnce;
    std::string codeAfterFetch;
    std::string localUserName = "Google Ann";
    int fetches = 0;

    void Activate(const Core::Online::SocialPlatformConfiguration&) override {}
    void Authenticate(std::function<void(bool)> _callback) override { _callback(authenticates); }
    std::string GetServerAuthCode() override { return fetches > 0 ? codeAfterFetch : codeAtOnce; }
    void FetchTokens(std::function<void(int)> _callback) override
    {
        ++fetches;
        _callback(0);
    }
    std::string UserId() override { return "google-user"; }
    std::string UserDisplayName() override { return localUserName; }
    std::string LocalUserName() override { return localUserName; }
};

// The offline fixture with the backend reachable in the test's process.
class OnlineGameFixture : public OfflineGameFixture
{
protected:
    OnlineGameFixture()
    {
        Core::Online::PlayFabClientAPI::UseTransport([backend = backend]
                                                     { return std::make_unique<TestTransport>(backend); });
    }
    ~OnlineGameFixture() override
    {
        Core::Online::PlayFabClientAPI::UseTransport({});
        Core::Online::SocialPlatform::Use(nullptr);
    }

    // Runs frames until _done, for at most _seconds of wall-clock time (the backend answers on its
    // own thread).
    bool WaitFor(const std::function<bool()>& _done, double _seconds = 30)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(_seconds);
        while (!_done())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    bool WaitUntilIdle()
    {
        int idle = 0;
        return WaitFor(
            [&]
            { return (idle = Core::Online::PlayFabClientAPI::CallsInFlight() == 0 ? idle + 1 : 0) > 20; });
    }

    // A round against the computer, autoplayed from an online start to the game over and its upload.
    void PlayARoundOnline()
    {
        Load("VersusComputer3x3");
        ASSERT_TRUE(WaitFor([] { return !LocalProfileName().empty(); }));
        HandHumanSeatsToComputer(world, Engine::AISettings{});
        ASSERT_TRUE(WaitFor(
            []
            { return Core::Engine::GameStateManager::Instance()->State() == Core::Engine::GameState::Ended; },
            120));
        ASSERT_TRUE(WaitUntilIdle());
    }

    static bool IsOnline()
    {
        const auto* online = Core::Online::OnlineManager::Instance();
        return online && online->IsOnline();
    }
    static std::string PlayerOneOnlineId()
    {
        const auto* manager = Core::Online::PlayerOneOnlineManager::Instance();
        return manager && manager->OnlinePlayerProfile() ? manager->OnlinePlayerProfile()->OnlineId
                                                         : std::string();
    }
    // The profile's display name once the whole chain has delivered it.
    static std::string LocalProfileName()
    {
        const auto* profiles = Core::Engine::PlayerOneProfileManager::Instance();
        return profiles && profiles->PlayerProfile() ? profiles->PlayerProfile()->DisplayName : std::string();
    }

    // A new start of the game on the same data folder and backend: every object goes, and the backend
    // client with its session.
    void Restart(const char* _scene = MainMenuSceneName)
    {
        Core::Online::PlayFabClientAPI::Reset();
        for (auto* object : world.RootObjects())
            world.DestroyImmediate(*object);
        Load(_scene);
    }

    // Another player, to read the ranking from the outside.
    std::string ObserverTicket()
    {
        return backend->service
            ->Call(::Tessik::Backend::Operation::LoginWithCustomID,
                   {{"TitleId", Core::Online::PlayFabClientAPI::TitleId()},
                    {"CustomId", "observer"},
                    {"CreateAccount", true}},
                   "")["SessionTicket"]
            .get<std::string>();
    }

    Runtime::LogCapture log;
    std::shared_ptr<TestBackend> backend = std::make_shared<TestBackend>(prefsFolder);
};

} // namespace Quorvel::Game::Tessik::Scenes
