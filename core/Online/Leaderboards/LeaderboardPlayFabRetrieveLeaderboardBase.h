/*
 * Takes a leaderboard call from request to announcement. Send gives the PlayFab client a success
 * and an error callback; success goes through GetLeaderboardResult_Callback to ProcessLeaderboard,
 * which builds the ranking and raises it. Derived classes decide when to send and fill the
 * protected fields first, since the name and start position label the result. OnSingletonAwake has
 * to run before an answer arrives, because it creates the arguments that carry it.
 */
#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"
#include "core/Online/Leaderboards/LeaderboardController.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/System/Logging/Logging.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/Ref.h"

#include <optional>

namespace Quorvel::Core::Online
{

// The service side of a leaderboard request: sends it while a player is signed in and announces the
// rows as a Leaderboard on the LeaderboardController.
template <class T> class LeaderboardPlayFabRetrieveLeaderboardBase : public Engine::BehaviourBaseSingleton<T>
{
public:
    Runtime::Ref<LeaderboardPlayFabController> leaderboardPlayFabController;

    void Init() override {}

protected:
    void OnSingletonAwake() override
    {
        // The base class depends on T, so the compiler finds this inherited method only through
        // this->.
        this->AttachToController(leaderboardPlayFabController.Get());
        leaderboardController = LeaderboardController::Instance();
        // Names this object as the owner, which is why SetLeaderboardData is later called with
        // this.
        leaderboardRetrievedEventArgs.emplace(this);
    }

    // A failed call ends in the log: no event is raised for it, so listeners cannot tell it from a
    // reply still on its way.
    void Send(PlayFabClientAPI::Operation _operation, nlohmann::json _request)
    {
        PlayFabClientAPI::CallFor(
            *this, _operation, std::move(_request),
            [this](const nlohmann::json& _result) { GetLeaderboardResult_Callback(_result); },
            [this](const PlayFabError& _error)
            {
                if (auto* log = CoreSystem::Logging::Instance())
                {
                    log->LogError("{0}.PlayFabError_Callback - {1}", Runtime::ClassNameOf(*this),
                                  _error.GenerateErrorReport());
                }
            });
    }

    LeaderboardController* leaderboardController = nullptr;
    std::string statsName;
    std::int32_t startPosition = 0;
    std::int32_t maxResultsCount = 0;

private:
    void GetLeaderboardResult_Callback(const nlohmann::json& _result)
    {
        const auto rows = _result.find("Leaderboard");
        // A missing or non-array "Leaderboard" counts as zero rows, so an empty ranking is still
        // announced.
        const bool hasRows = rows != _result.end() && rows->is_array();
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->Log("{0}.GetLeaderboardResult_Callback - Leaderboard Count: {1}",
                     Runtime::ClassNameOf(*this), hasRows ? rows->size() : 0);
        }
        // The conditional yields a temporary array, which lives until the call returns and so
        // outlasts the reference to it.
        ProcessLeaderboard(hasRows ? *rows : nlohmann::json::array(), _result);
    }

    void ProcessLeaderboard(const nlohmann::json& _rows, const nlohmann::json& _result)
    {
        if (auto* log = CoreSystem::Logging::Instance())
        {
            log->Log("{0}.ProcessLeaderboard - Leaderboard Count: {1}", Runtime::ClassNameOf(*this),
                     _rows.size());
        }
        std::vector<LeaderboardEntry> entries;
        entries.reserve(_rows.size());
        for (const auto& row : _rows)
        {
            // A row without a profile gets an empty object, so the lookups below fall back to
            // "Nameless" and no avatar.
            const auto profile = row.value("Profile", nlohmann::json::object());
            OnlinePlayerProfile player;
            player.DisplayName = profile.value("DisplayName", std::string("Nameless"));
            if (const auto avatar = profile.find("AvatarUrl"); avatar != profile.end() && avatar->is_string())
            {
                player.AvatarUrl = avatar->get<std::string>();
            }
            // Copied out before player is moved from, as its name cannot be relied on afterwards.
            std::string displayName = player.DisplayName;
            // Missing numbers become 0. A row with the name "Ada", StatValue 120 and Position 3
            // gives an entry with just those values; an empty row gives "Nameless", 0 and 0.
            entries.emplace_back(std::move(player), std::move(displayName), row.value("StatValue", 0),
                                 row.value("Position", 0));
        }
        // Stays empty both when the reply has no reset time and when ParseUtcTime refuses its
        // text.
        std::optional<UtcTime> nextReset;
        if (const auto reset = _result.find("NextReset"); reset != _result.end() && reset->is_string())
        {
            nextReset = ParseUtcTime(reset->get_ref<const std::string&>());
        }
        // Each answer gets a new Leaderboard although the arguments are reused, so a listener that
        // kept an earlier pointer still has its own ranking.
        leaderboardRetrievedEventArgs->SetLeaderboardData(
            this,
            std::make_shared<const Leaderboard>(statsName, startPosition, std::move(entries), nextReset));
        if (leaderboardController)
        {
            leaderboardController->LeaderboardRetrieved(this, *leaderboardRetrievedEventArgs);
        }
    }

    // Empty until OnSingletonAwake fills it; dereferencing it earlier is undefined.
    std::optional<LeaderboardRetrievedEventArgs> leaderboardRetrievedEventArgs;
};

} // namespace Quorvel::Core::Online
