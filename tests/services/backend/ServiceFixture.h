/*
 * Builds a BackendService for each test on a private TestDatabase and drives it through Call,
 * which ErrorOf, SignIn and RecordGameOver go through as well. The constructor ties the service to
 * members of the fixture: its clock reads now, and its log callback appends to logged under
 * logMutex. A test therefore moves time by storing into now and reads the log through Logged.
 * Without a test server the constructor leaves service null, and SetUp skips the test before its
 * body could use it.
 */
#pragma once

#include "TestDatabase.h"
#include "services/backend/core/BackendService.h"
#include "services/backend/core/SharedSecretIdentityVerifier.h"

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

namespace Tessik::Backend
{

// A service on a fresh SQLite file with a test clock and the shared-secret Google verifier.
class ServiceFixture : public ::testing::Test
{
protected:
    static constexpr const char* titleId = "A1B2";
    static constexpr const char* googleSecret = "test-secret";
    // Wednesday 2026-12-23 12:00:00 UTC
    static constexpr TimeMs startTime = 1'798'027'200'000;

    struct SignedIn
    {
        std::string playFabId;
        std::string ticket;
    };

    void SetUp() override
    {
        if (!TestDatabase::Available())
            GTEST_SKIP() << "no PostgreSQL test server (run through ctest)";
    }

    ServiceFixture()
    {
        if (!TestDatabase::Available())
            return;
        BackendSettings settings;
        settings.verifier = std::make_shared<SharedSecretIdentityVerifier>(googleSecret);
        settings.clock = [this] { return now.load(); };
        settings.log = [this](const std::string& _line)
        {
            std::lock_guard lock(logMutex);
            logged += _line + "\n";
        };
        service = std::make_unique<BackendService>(Storage::Open(database.Location()), std::move(settings));
    }

    nlohmann::json Call(Operation _operation, const nlohmann::json& _request, const std::string& _ticket = {})
    {
        return service->Call(_operation, _request, _ticket);
    }

    // The error the call fails with; fails the test when it succeeds.
    BackendError ErrorOf(Operation _operation, const nlohmann::json& _request,
                         const std::string& _ticket = {})
    {
        // Only BackendError is caught; an exception of another type leaves through here and fails
        // the test by itself.
        try
        {
            const auto result = Call(_operation, _request, _ticket);
            ADD_FAILURE() << NameOf(_operation) << " succeeded: " << result.dump();
        }
        catch (const BackendError& error)
        {
            return error;
        }
        // Reached only after the failure above was recorded, so a test that expects InternalError
        // still fails when the call succeeds.
        return BackendError(ErrorCode::InternalError, "no error");
    }

    SignedIn SignIn(const std::string& _customId, const std::string& _displayName = {})
    {
        const auto result = Call(Operation::LoginWithCustomID,
                                 {{"TitleId", titleId}, {"CustomId", _customId}, {"CreateAccount", true}});
        // The ticket from this login also authorizes the display name update below, so the name
        // lands on the player just signed in.
        SignedIn player{result["PlayFabId"], result["SessionTicket"]};
        if (!_displayName.empty())
            Call(Operation::UpdateUserTitleDisplayName, {{"DisplayName", _displayName}}, player.ticket);
        return player;
    }

    nlohmann::json RecordGameOver(const SignedIn& _player, int _gameTime, int _gameWin, int _sessionWins)
    {
        return Call(Operation::ExecuteCloudScript,
                    {{"FunctionName", "RecordGameOver"},
                     {"FunctionParameter",
                      {{"levelName", "Game3"},
                       {"gameMode", "Local"},
                       {"gameTime", _gameTime},
                       {"gameWin", _gameWin},
                       {"sessionWins", _sessionWins},
                       {"VersionNumber", 7},
                       {"VersionString", "0.1.0"}}}},
                    _player.ticket);
    }

    std::string Logged()
    {
        std::lock_guard lock(logMutex);
        return logged;
    }

    // Members are destroyed in reverse order, so service goes first, while the clock, the log and
    // the database its callbacks and storage use still exist.
    TestDatabase database;
    std::atomic<TimeMs> now{startTime};
    std::mutex logMutex;
    std::string logged;
    std::unique_ptr<BackendService> service;
};

} // namespace Tessik::Backend
