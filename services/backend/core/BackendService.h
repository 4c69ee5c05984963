#pragma once

#include "services/backend/core/BackendError.h"
#include "services/backend/core/BackendSettings.h"
#include "services/backend/core/Operation.h"
#include "services/backend/storage/Storage.h"

#include <atomic>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Tessik::Backend
{

// The account backend itself: every operation, its checks and its storage, independent of how
// requests arrive (HTTP server or the game's embedded transport). Thread-safe.
class BackendService
{
public:
    struct Caller
    {
        // Held by value, so a handler that changes the stored player leaves this copy as it was.
        PlayerRecord player;
        // Non-owning: the TitleSettings must outlive the Caller. Null until someone sets it.
        const TitleSettings* title = nullptr;
    };

    BackendService(std::shared_ptr<Storage> _storage, BackendSettings _settings);

    // The operation's result object, or a BackendError. Every operation but the sign-ins needs a
    // valid session ticket.
    nlohmann::json Call(Operation _operation, const nlohmann::json& _request,
                        const std::string& _sessionTicket);

    // Returns the result object or throws the operation's BackendError.
    using Answer = std::function<nlohmann::json()>;
    // Moved along, not copied: whichever thread runs the answer then holds its only reference.
    using Completion = std::function<void(Answer)>;
    // Call without waiting for a commit: _done gets the answer on this thread or, for a sign-in,
    // on the storage's writer thread once its write is committed (so _done should hand it over
    // rather than work there). _request and _sessionTicket are read before this returns.
    void CallAsync(Operation _operation, const nlohmann::json& _request, const std::string& _sessionTicket,
                   Completion _done);

    // Cloud-script API of one player (used by the script runner), inside the call's one transaction.
    nlohmann::json CallForScript(const Caller& _caller, StorageTransaction& _transaction,
                                 std::string_view _function, const nlohmann::json& _request);

private:
    struct LoginRequest
    {
        std::string titleId;
        LoginKind kind = LoginKind::CustomId;
        std::string loginKey;
        bool createAccount = false;
        nlohmann::json infoRequestParameters;
    };
    // One sign-in between its read and its committed write.
    struct SignIn
    {
        LoginRequest login;
        const TitleSettings* title = nullptr;
        TimeMs now = 0;
        std::string ticket;
        std::string ticketKey;
        std::optional<Caller> caller;
        bool newlyCreated = false;
        TimeMs previousLogin = 0;
        nlohmann::json payload;

        void Read(BackendService& _service, StorageTransaction& _transaction, PlayerRecord _player);
        nlohmann::json Result() const;
    };

    void Login(Operation _operation, const nlohmann::json& _request, Completion _done);
    void WriteSignIn(Operation _operation, std::shared_ptr<SignIn> _signIn, int _attempt, Completion _done);
    nlohmann::json Dispatch(Operation _operation, const nlohmann::json& _request,
                            const std::string& _sessionTicket);
    // A storage failure becomes the generic ServiceUnavailable, its detail logged; others stay.
    std::exception_ptr Reported(Operation _operation, std::exception_ptr&& _failure) const;
    Caller Authenticate(const std::string& _sessionTicket);

    nlohmann::json GetAccountInfo(const Caller& _caller, const nlohmann::json& _request);
    nlohmann::json UpdateUserTitleDisplayName(const Caller& _caller, const nlohmann::json& _request);
    nlohmann::json GetPlayerProfile(const Caller& _caller, const nlohmann::json& _request);
    nlohmann::json GetUserReadOnlyData(const Caller& _caller, StorageTransaction& _transaction,
                                       const nlohmann::json& _request);
    nlohmann::json ExecuteCloudScript(const Caller& _caller, const nlohmann::json& _request);
    nlohmann::json GetPlayerStatistics(const Caller& _caller, StorageTransaction& _transaction,
                                       const nlohmann::json& _request);
    nlohmann::json GetLeaderboard(const Caller& _caller, const nlohmann::json& _request);
    nlohmann::json GetLeaderboardAroundPlayer(const Caller& _caller, const nlohmann::json& _request);
    nlohmann::json WriteEvent(const Caller& _caller, StorageTransaction& _transaction, EventKind _kind,
                              const nlohmann::json& _request);
    nlohmann::json UpdatePlayerStatistics(const Caller& _caller, StorageTransaction& _transaction,
                                          const nlohmann::json& _request);
    nlohmann::json UpdateUserReadOnlyData(const Caller& _caller, StorageTransaction& _transaction,
                                          const nlohmann::json& _request);
    // Runs _work in a transaction of its own and commits it.
    template <typename Work> nlohmann::json InTransaction(TransactionMode _mode, Work&& _work);

    nlohmann::json InfoPayload(StorageTransaction& _transaction, const Caller& _caller,
                               const nlohmann::json& _parameters);
    // _player is separate from _caller, so the profile shown need not be the requester's own.
    nlohmann::json Profile(StorageTransaction& _transaction, const Caller& _caller,
                           const PlayerRecord& _player, const nlohmann::json& _constraints);
    nlohmann::json AccountInfo(StorageTransaction& _transaction, const PlayerRecord& _player);
    // An absent _names can be told apart from an empty list, which an ordinary vector could not
    // express.
    nlohmann::json Statistics(StorageTransaction& _transaction, const Caller& _caller, PlayerKey _player,
                              const std::optional<std::vector<std::string>>& _names, const char* _nameField);
    nlohmann::json ReadOnlyData(StorageTransaction& _transaction, PlayerKey _player,
                                const std::optional<std::vector<std::string>>& _keys);
    // Takes no transaction: rows and period must already have been read.
    nlohmann::json Leaderboard(const std::vector<LeaderboardRow>& _rows, const StatisticPeriod& _period);

    std::shared_ptr<Storage> storage;
    BackendSettings settings;
    // Atomic so that concurrent calls can update it without a lock. It starts at zero with each
    // service object, and it also makes the class non-copyable.
    std::atomic<unsigned> loginsSinceSweep{0};
};

} // namespace Tessik::Backend
