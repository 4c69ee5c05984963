/*
 * Runs the operations of a player backend: it signs players in, checks session tickets, and reads
 * or writes accounts, statistics, leaderboards, data and events. CallAsync is the way in: sign-ins
 * go to Login, which completes in storage callbacks, while the rest go through Dispatch, which
 * authenticates and then finishes on the calling thread. Both deliver an Answer, a closure that
 * returns the JSON or throws the error when it is called. Handlers that are given a
 * StorageTransaction never commit it, so direct calls and cloud scripts can share them. Storage
 * callbacks capture the service, which must therefore outlive pending storage work.
 */
#include "services/backend/core/BackendService.h"

#include "services/backend/core/Crypto.h"
#include "services/backend/core/DisplayNameRule.h"
#include "services/backend/core/RequestReader.h"
#include "services/backend/core/SessionTicket.h"
#include "services/backend/storage/StorageError.h"

#include <algorithm>
#include <future>
#include <set>
#include <utility>

namespace Tessik::Backend
{
namespace
{

constexpr std::size_t maxIdLength = 100;
// Counts bytes, and also bounds statistic names in lists and the keys of read-only data. The error
// text in UpdateUserReadOnlyData repeats this number, so change both together.
constexpr std::size_t maxNameLength = 64;
// Bounds the requested name and key lists as well as the keys written by one
// UpdateUserReadOnlyData call, whose error text spells out the 50.
constexpr std::size_t maxListItems = 50;
constexpr std::size_t maxDataValueLength = 10'000;
constexpr std::int64_t maxLeaderboardRows = 100;
constexpr std::int64_t maxStartPosition = 1'000'000'000;
// The error text in UpdatePlayerStatistics spells out this 25 and has to change with it.
constexpr std::size_t maxStatisticUpdates = 25;
constexpr unsigned loginsPerSessionSweep = 256;
// Counts the first try too, so 2 means a single retry after a conflict.
constexpr int loginAttempts = 2;

// Statistic, event and function names: letters, digits, '_', '-' and '.'.
bool IsName(const std::string& _name)
{
    // Compares explicit ranges, which keeps the test independent of the locale. Bytes of non-ASCII
    // UTF-8 characters match none of them, so a name holding "é" is refused.
    return !_name.empty() && _name.size() <= maxNameLength &&
           std::all_of(_name.begin(), _name.end(),
                       [](char c)
                       {
                           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                                  (c >= 'a' && c <= 'z') || c == '_' || c == '-' || c == '.';
                       });
}

// Reads a name field and records a rejection for bad characters; the caller still has to call
// Finish before it uses the result. An empty name is not judged here, which leaves it to
// RequestReader::String.
std::string RequireName(RequestReader& _reader, const char* _field)
{
    auto name = _reader.String(_field, maxNameLength);
    if (!name.empty() && !IsName(name))
        _reader.Reject(_field, "may hold only letters, digits, '_', '-' and '.'");
    return name;
}

BackendService::Answer Failed(std::exception_ptr _failure)
{
    // The explicit return type is needed: the body has no return statement, so the lambda would
    // otherwise return void and not fit Answer.
    return [failure = std::move(_failure)]() -> nlohmann::json { std::rethrow_exception(failure); };
}

// An exception_ptr can be examined only by rethrowing it, hence the throw and catch just to learn
// the type.
bool IsConflict(const std::exception_ptr& _failure)
{
    try
    {
        std::rethrow_exception(_failure);
    }
    catch (const StorageConflict&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}

// Matching is exact and case-sensitive: "Sum" is known, "sum" gives nullopt, and the caller turns
// that into a rejection.
std::optional<StatisticAggregation> AggregationNamed(const std::string& _name)
{
    if (_name == "Last")
        return StatisticAggregation::Last;
    if (_name == "Sum")
        return StatisticAggregation::Sum;
    if (_name == "Max")
        return StatisticAggregation::Max;
    if (_name == "Min")
        return StatisticAggregation::Min;
    return std::nullopt;
}

// The script's calls share one write transaction, opened at its first call and committed only when
// the whole script succeeds. A storage failure is kept aside: the script only sees a generic error
// (it cannot catch and carry on past it), and the call then fails with it.
class PlayerScriptApi final : public CloudScriptApi
{
public:
    PlayerScriptApi(BackendService& _service, Storage& _storage, const BackendService::Caller& _caller)
        : service(_service), storage(_storage), caller(_caller)
    {
    }

    nlohmann::json Call(std::string_view _function, const nlohmann::json& _request) override
    {
        // After a storage failure the transaction is gone. Without this check a later call would
        // open a new one and could write half of what the script meant to.
        if (storageFailure)
            throw BackendError(ErrorCode::ServiceUnavailable, "The backend's storage failed");
        try
        {
            // Opened on first use, so a script that makes no API call never holds a write
            // transaction.
            if (!transaction)
                transaction = storage.Begin(TransactionMode::Write);
            // A BackendError from the handler, such as a rejected parameter, passes the handler
            // below untouched and leaves the transaction open; whether the earlier writes stay is
            // settled in Finish.
            return service.CallForScript(caller, *transaction, _function, _request);
        }
        catch (const StorageError&)
        {
            // The original exception is kept for Finish to rethrow, so that Reported can log its
            // cause. The script gets a replacement without the storage's own text.
            storageFailure = std::current_exception();
            transaction.reset();
            throw BackendError(ErrorCode::ServiceUnavailable, "The backend's storage failed");
        }
    }

    // Commits the script's writes when it succeeded, rolls them back when it failed (an error, a
    // budget), and rethrows the storage failure it met, if any.
    void Finish(bool _succeeded)
    {
        if (storageFailure)
            std::rethrow_exception(storageFailure);
        if (_succeeded && transaction)
            transaction->Commit();
        transaction.reset();
    }

private:
    BackendService& service;
    Storage& storage;
    // Held by reference, like the service and storage, so this object must not outlive the call
    // that created it.
    const BackendService::Caller& caller;
    std::unique_ptr<StorageTransaction> transaction;
    std::exception_ptr storageFailure;
};

} // namespace

BackendService::BackendService(std::shared_ptr<Storage> _storage, BackendSettings _settings)
    : storage(std::move(_storage)), settings(std::move(_settings))
{
}

// Runs the work inside one transaction and commits after it returns. If the work throws, Commit is
// never reached and the exception goes on to the caller. Read transactions take the same path.
template <typename Work> nlohmann::json BackendService::InTransaction(TransactionMode _mode, Work&& _work)
{
    auto transaction = storage->Begin(_mode);
    auto result = _work(*transaction);
    transaction->Commit();
    return result;
}

void BackendService::CallAsync(Operation _operation, const nlohmann::json& _request,
                               const std::string& _sessionTicket, Completion _done)
{
    Answer answer;
    try
    {
        // A sign-in calls _done itself, unless it fails before its write.
        if (IsLogin(_operation))
            return Login(_operation, _request, _done);
        // Dispatch runs right here, while the capture is initialized, not when the answer is
        // called. That is why its exceptions land in the catch below.
        answer = [result = Dispatch(_operation, _request, _sessionTicket)] { return result; };
    }
    catch (...)
    {
        answer = Failed(Reported(_operation, std::current_exception()));
    }
    // Stands outside the try, so an exception thrown by the completion itself is not mistaken for
    // a failed operation and answered a second time.
    _done(std::move(answer));
}

nlohmann::json BackendService::Call(Operation _operation, const nlohmann::json& _request,
                                    const std::string& _sessionTicket)
{
    // Every operation but a sign-in answers on this thread; a sign-in may answer on the storage's,
    // and is run here.
    std::promise<Answer> answered;
    CallAsync(_operation, _request, _sessionTicket,
              [&](Answer _answer) { answered.set_value(std::move(_answer)); });
    // Blocks until the completion has set the promise, then calls the answer, so the result is
    // returned or the error thrown on the caller's own thread. The wait also keeps the promise,
    // captured by reference, alive until it is set.
    return answered.get_future().get()();
}

// Turns a failure into the one the client may see. A StorageError is logged and replaced by
// ServiceUnavailable; anything else comes back unchanged. The caller's pointer is null afterwards,
// because the exchange takes the exception out of it.
std::exception_ptr BackendService::Reported(Operation _operation, std::exception_ptr&& _failure) const
{
    try
    {
        std::rethrow_exception(std::exchange(_failure, nullptr));
    }
    catch (const StorageError& error)
    {
        // The cause stays in the server's log: it can name tables and constraints.
        settings.log(std::string(NameOf(_operation)) + ": storage failed: " + error.what());
        return std::make_exception_ptr(
            BackendError(ErrorCode::ServiceUnavailable, "The backend's storage failed; try again later"));
    }
    catch (...)
    {
        return std::current_exception();
    }
}

nlohmann::json BackendService::Dispatch(Operation _operation, const nlohmann::json& _request,
                                        const std::string& _sessionTicket)
{
    // Comes before the switch, so a call without a valid session is refused as NotAuthenticated,
    // even for an operation that the switch does not know.
    const Caller caller = Authenticate(_sessionTicket);
    switch (_operation)
    {
    case Operation::GetAccountInfo:
        return GetAccountInfo(caller, _request);
    case Operation::UpdateUserTitleDisplayName:
        return UpdateUserTitleDisplayName(caller, _request);
    case Operation::GetPlayerProfile:
        return GetPlayerProfile(caller, _request);
    case Operation::GetUserReadOnlyData:
        // This handler works in a transaction handed to it because cloud scripts call it too,
        // inside theirs. Handlers that scripts cannot reach open their own.
        return InTransaction(TransactionMode::Read, [&](StorageTransaction& _transaction)
                             { return GetUserReadOnlyData(caller, _transaction, _request); });
    case Operation::ExecuteCloudScript:
        return ExecuteCloudScript(caller, _request);
    case Operation::GetPlayerStatistics:
        return InTransaction(TransactionMode::Read, [&](StorageTransaction& _transaction)
                             { return GetPlayerStatistics(caller, _transaction, _request); });
    case Operation::GetLeaderboard:
        return GetLeaderboard(caller, _request);
    case Operation::GetLeaderboardAroundPlayer:
        return GetLeaderboardAroundPlayer(caller, _request);
    case Operation::WritePlayerEvent:
    case Operation::WriteTitleEvent:
    {
        const EventKind kind =
            _operation == Operation::WritePlayerEvent ? EventKind::Player : EventKind::Title;
        return InTransaction(TransactionMode::Write, [&](StorageTransaction& _transaction)
                             { return WriteEvent(caller, _transaction, kind, _request); });
    }
    default:
        break;
    }
    throw BackendError(ErrorCode::UnknownOperation, "Unknown operation");
}

// Validates the sign-in on the calling thread, then starts the session through storage callbacks.
// Whatever those callbacks need is kept in the shared SignIn, since this function has returned by
// the time they may run. Errors up to the storage call are thrown to CallAsync; later ones go to
// _done.
void BackendService::Login(Operation _operation, const nlohmann::json& _request, Completion _done)
{
    RequestReader reader(_request);
    auto signIn = std::make_shared<SignIn>();
    LoginRequest& login = signIn->login;
    login.titleId = reader.String("TitleId", maxIdLength);
    login.createAccount = reader.Bool("CreateAccount", false);
    login.infoRequestParameters = reader.Object("InfoRequestParameters");
    // The proof an outside account gives: the verifier turns it into the account's id.
    std::string identityProof;
    std::string gameCenterPlayerId;
    switch (_operation)
    {
    case Operation::LoginWithCustomID:
        login.kind = LoginKind::CustomId;
        login.loginKey = reader.String("CustomId", maxIdLength);
        break;
    case Operation::LoginWithAndroidDeviceID:
        login.kind = LoginKind::AndroidDevice;
        login.loginKey = reader.String("AndroidDeviceId", maxIdLength);
        break;
    case Operation::LoginWithIOSDeviceID:
        login.kind = LoginKind::IOSDevice;
        login.loginKey = reader.String("DeviceId", maxIdLength);
        break;
    case Operation::LoginWithGameCenter:
        // A player id alone would let anyone sign in as anyone: the platform's signed identity
        // must name the same player.
        login.kind = LoginKind::GameCenter;
        // Kept apart from loginKey, which for this kind is filled only with the id that the
        // verifier returns.
        gameCenterPlayerId = reader.String("PlayerId", maxIdLength);
        identityProof = reader.String("IdentityToken", 4096);
        break;
    default:
        login.kind = LoginKind::Google;
        identityProof = reader.String("ServerAuthCode", 4096);
        break;
    }
    // Field errors surface here, ahead of the title lookup and the verifier, so a malformed
    // request never gets as far as an identity check.
    reader.Finish();

    signIn->title = settings.titles.Find(login.titleId);
    if (signIn->title == nullptr)
        throw BackendError(ErrorCode::InvalidTitleId, "This server does not serve the title",
                           {{"TitleId", {"is not a title of this server"}}});
    // For these two kinds the account key is the verifier's result and never a value the client
    // names. The other kinds use the id from the request as it is.
    if (login.kind == LoginKind::Google || login.kind == LoginKind::GameCenter)
        login.loginKey = settings.verifier->Verify(identityProof);
    if (login.kind == LoginKind::GameCenter && login.loginKey != gameCenterPlayerId)
        throw BackendError(ErrorCode::InvalidServerAuthCode, "The Game Center identity names another player",
                           {{"PlayerId", {"is not the player the identity token names"}}});

    // Read once and reused for the ticket, the session's expiry and the last login, so that they
    // all agree on the moment of the sign-in.
    signIn->now = settings.clock();
    signIn->ticket = SessionTicket::New(signIn->now);
    // The client receives the ticket, while storage is given the key derived from it. Authenticate
    // derives the same key again to find the session.
    signIn->ticketKey = SessionTicket::StorageKey(signIn->ticket);
    // Each 256th sign-in that gets this far also removes expired sessions. The sweep is a write of
    // its own, and its failure never reaches the player: Reported is called just for its log line
    // and its result is dropped.
    if (++loginsSinceSweep % loginsPerSessionSweep == 0)
        storage->WriteAsync([now = signIn->now](StorageTransaction& _transaction)
                            { _transaction.DeleteExpiredSessions(now); },
                            [this, _operation](std::exception_ptr _failure)
                            {
                                if (_failure)
                                    Reported(_operation, std::move(_failure));
                            });
    // An existing player signs in with one write, which the storage makes as cheap as it can; only
    // a new one (or none) takes the longer way.
    SignIn* signingIn = signIn.get();
    storage->StartSessionByLogin(
        login.titleId, login.kind, login.loginKey, signingIn->ticketKey,
        signingIn->now + settings.ticketLifetimeMs, signingIn->now,
        [this, signingIn](PlayerRecord _player, StorageTransaction& _reading)
        { signingIn->Read(*this, _reading, std::move(_player)); },
        [this, _operation, signIn = std::move(signIn), done = std::move(_done)](std::exception_ptr _failure,
                                                                                bool _found) mutable
        {
            // Failure is checked before _found, which says something about the account only when
            // the storage call succeeded.
            if (_failure)
                return done(Failed(Reported(_operation, std::move(_failure))));
            // No account has this login key yet. WriteSignIn decides between creating one and
            // answering AccountNotFound.
            if (!_found)
                return WriteSignIn(_operation, std::move(signIn), 1, std::move(done));
            // The closure owns the SignIn, so the JSON can be built later, when the answer is
            // called.
            done([signIn = std::move(signIn)] { return signIn->Result(); });
        });
}

// Fills in what the answer needs while the transaction is still open. Each field is overwritten,
// so a second attempt leaves nothing behind from the first.
void BackendService::SignIn::Read(BackendService& _service, StorageTransaction& _transaction,
                                  PlayerRecord _player)
{
    caller = Caller{std::move(_player), title};
    // Saved before the next line replaces it. The payload then shows this sign-in as the last
    // login, while LastLoginTime in the result shows the one before.
    previousLogin = caller->player.lastLogin;
    caller->player.lastLogin = now;
    payload = _service.InfoPayload(_transaction, *caller, login.infoRequestParameters);
}

nlohmann::json BackendService::SignIn::Result() const
{
    nlohmann::json result = {{"PlayFabId", caller->player.playFabId},
                             {"SessionTicket", ticket},
                             {"NewlyCreated", newlyCreated},
                             {"InfoResultPayload", payload}};
    // A new account has no earlier login, so the field is left out.
    if (!newlyCreated)
        result["LastLoginTime"] = FormatUtc(previousLogin);
    return result;
}

// The longer way in: finds or creates the account and starts its session in a single write.
// _attempt counts from 1: a conflict on attempt 1 starts attempt 2, and a conflict on attempt 2 is
// reported as a failure.
void BackendService::WriteSignIn(Operation _operation, std::shared_ptr<SignIn> _signIn, int _attempt,
                                 Completion _done)
{
    SignIn* signIn = _signIn.get();
    storage->WriteAsync(
        [this, signIn](StorageTransaction& _transaction)
        {
            const LoginRequest& login = signIn->login;
            // Reset for each attempt. If the first try created an account and then lost to a
            // conflict, the retry finds the other sign-in's account and must not report it as new.
            signIn->newlyCreated = false;
            // Looked up again here: another sign-in may have created the account meanwhile.
            auto player = _transaction.FindLogin(login.titleId, login.kind, login.loginKey);
            if (!player)
            {
                if (!login.createAccount)
                    throw BackendError(ErrorCode::AccountNotFound, "No account is linked to this sign-in",
                                       {{"CreateAccount", {"is false and no account exists"}}});
                signIn->newlyCreated = true;
                player = _transaction.CreatePlayer(login.titleId, Crypto::RandomHex(8), signIn->now);
                _transaction.AddLogin(login.titleId, login.kind, login.loginKey, *player);
            }
            // Read comes before StartSession, so the previous login is taken from the record as it
            // was before this session. FindPlayer is dereferenced unchecked because the key was
            // found or created in this same transaction.
            signIn->Read(*this, _transaction, *_transaction.FindPlayer(*player));
            _transaction.StartSession(
                signIn->ticketKey,
                SessionRecord{signIn->caller->player.key, signIn->now + settings.ticketLifetimeMs},
                signIn->now);
        },
        [this, _operation, signIn = std::move(_signIn), _attempt,
         done = std::move(_done)](std::exception_ptr _failure) mutable
        {
            // A conflict means another sign-in created the same account at the same moment: the
            // retry finds it.
            if (_failure && _attempt < loginAttempts && IsConflict(_failure))
                return WriteSignIn(_operation, std::move(signIn), _attempt + 1, std::move(done));
            if (_failure)
                return done(Failed(Reported(_operation, std::move(_failure))));
            done([signIn = std::move(signIn)] { return signIn->Result(); });
        });
}

// Resolves a ticket to the player and title it belongs to, or throws. The read transaction ends
// here, so the Caller is a snapshot, and a handler that needs newer player data has to read it
// again.
BackendService::Caller BackendService::Authenticate(const std::string& _sessionTicket)
{
    if (_sessionTicket.empty())
        throw BackendError(ErrorCode::NotAuthenticated, "This call needs a session ticket; sign in first");
    auto transaction = storage->Begin(TransactionMode::Read);
    const auto session = transaction->FindSession(SessionTicket::StorageKey(_sessionTicket));
    // A session ends at its expiry instant. With a sign-in at 1000 and a lifetime of 5000 it
    // expires at 6000: accepted at 5999, refused at 6000. An unknown ticket gets the same message
    // as an expired one.
    if (!session || session->expires <= settings.clock())
        throw BackendError(ErrorCode::NotAuthenticated,
                           "The session ticket is invalid or has expired; sign in again");
    auto player = transaction->FindPlayer(session->player);
    if (!player)
        throw BackendError(ErrorCode::NotAuthenticated,
                           "The session ticket is invalid or has expired; sign in again");
    const TitleSettings* title = settings.titles.Find(player->titleId);
    if (title == nullptr)
        throw BackendError(ErrorCode::InvalidTitleId, "This server no longer serves the player's title");
    return Caller{std::move(*player), title};
}

// Builds the extra data a client can ask for along with its sign-in, sparing it further calls.
// Parameters are read and checked before the first query, and a section appears in the payload
// only when its flag is set.
nlohmann::json BackendService::InfoPayload(StorageTransaction& _transaction, const Caller& _caller,
                                           const nlohmann::json& _parameters)
{
    RequestReader reader(_parameters);
    const bool profile = reader.Bool("GetPlayerProfile", false);
    const auto constraints = reader.Object("ProfileConstraints");
    const bool accountInfo = reader.Bool("GetUserAccountInfo", false);
    const bool statistics = reader.Bool("GetPlayerStatistics", false);
    const auto statisticNames =
        reader.OptionalStringList("PlayerStatisticNames", maxListItems, maxNameLength);
    const bool readOnlyData = reader.Bool("GetUserReadOnlyData", false);
    const auto dataKeys = reader.OptionalStringList("UserReadOnlyDataKeys", maxListItems, maxNameLength);
    reader.Finish();

    nlohmann::json payload = nlohmann::json::object();
    if (profile)
        payload["PlayerProfile"] = Profile(_transaction, _caller, _caller.player, constraints);
    if (accountInfo)
        payload["AccountInfo"] = AccountInfo(_transaction, _caller.player);
    if (statistics)
        payload["PlayerStatistics"] =
            Statistics(_transaction, _caller, _caller.player.key, statisticNames, "StatisticName");
    if (readOnlyData)
        payload["UserReadOnlyData"] = ReadOnlyData(_transaction, _caller.player.key, dataKeys);
    return payload;
}

// Fields that are switched on but have no value, or that belong to another player, are left out
// without an error. Reset rules come from the caller's title, which fits because GetPlayerProfile
// looks up other players only within that title.
nlohmann::json BackendService::Profile(StorageTransaction& _transaction, const Caller& _caller,
                                       const PlayerRecord& _player, const nlohmann::json& _constraints)
{
    RequestReader reader(_constraints);
    const bool showDisplayName = reader.Bool("ShowDisplayName", true);
    const bool showAvatarUrl = reader.Bool("ShowAvatarUrl", false);
    const bool showCreated = reader.Bool("ShowCreated", false);
    const bool showLastLogin = reader.Bool("ShowLastLogin", false);
    const bool showStatistics = reader.Bool("ShowStatistics", false);
    reader.Finish();

    // Another player's profile shows only what a leaderboard shows: name, avatar and statistics.
    const bool self = _player.key == _caller.player.key;
    nlohmann::json profile = {{"PlayerId", _player.playFabId}, {"TitleId", _player.titleId}};
    if (showDisplayName && _player.displayName)
        profile["DisplayName"] = *_player.displayName;
    if (showAvatarUrl && _player.avatarUrl)
        profile["AvatarUrl"] = *_player.avatarUrl;
    if (showCreated && self)
        profile["Created"] = FormatUtc(_player.created);
    if (showLastLogin && self)
        profile["LastLogin"] = FormatUtc(_player.lastLogin);
    if (showStatistics)
    {
        nlohmann::json statistics = nlohmann::json::array();
        // Same list as in GetPlayerStatistics, except that a profile labels each entry "Name"
        // where that call uses "StatisticName".
        for (auto& entry : Statistics(_transaction, _caller, _player.key, std::nullopt, "Name"))
            statistics.push_back(std::move(entry));
        profile["Statistics"] = std::move(statistics);
    }
    return profile;
}

// Includes the keys the account signs in with, so it may only be given the caller's own record.
// GetAccountInfo ensures this by refusing other ids, and InfoPayload passes the caller's player.
nlohmann::json BackendService::AccountInfo(StorageTransaction& _transaction, const PlayerRecord& _player)
{
    nlohmann::json titleInfo = {{"Created", FormatUtc(_player.created)},
                                {"LastLogin", FormatUtc(_player.lastLogin)}};
    if (_player.displayName)
        titleInfo["DisplayName"] = *_player.displayName;
    if (_player.avatarUrl)
        titleInfo["AvatarUrl"] = *_player.avatarUrl;
    nlohmann::json info = {
        {"PlayFabId", _player.playFabId}, {"Created", FormatUtc(_player.created)}, {"TitleInfo", titleInfo}};
    // Login kinds the player has not linked leave their section out of the answer.
    if (auto key = _transaction.FindLoginKey(_player.key, LoginKind::CustomId))
        info["CustomIdInfo"] = {{"CustomId", *key}};
    if (auto key = _transaction.FindLoginKey(_player.key, LoginKind::AndroidDevice))
        info["AndroidDeviceInfo"] = {{"AndroidDeviceId", *key}};
    if (auto key = _transaction.FindLoginKey(_player.key, LoginKind::Google))
        info["GoogleInfo"] = {{"GoogleId", *key}};
    if (auto key = _transaction.FindLoginKey(_player.key, LoginKind::IOSDevice))
        info["IosDeviceInfo"] = {{"IosDeviceId", *key}};
    if (auto key = _transaction.FindLoginKey(_player.key, LoginKind::GameCenter))
        info["GameCenterInfo"] = {{"GameCenterId", *key}};
    return info;
}

// Without _names, all current statistics are listed; an empty list selects none. Names that the
// player has no value for are skipped silently.
nlohmann::json BackendService::Statistics(StorageTransaction& _transaction, const Caller& _caller,
                                          PlayerKey _player,
                                          const std::optional<std::vector<std::string>>& _names,
                                          const char* _nameField)
{
    const TimeMs now = settings.clock();
    nlohmann::json statistics = nlohmann::json::array();
    for (const auto& value : _transaction.GetStatistics(_player))
    {
        if (_names && std::find(_names->begin(), _names->end(), value.name) == _names->end())
            continue;
        // A value from before the statistic's last reset counts as never set.
        if (value.version != StatisticPeriod::At(_caller.title->ResetOf(value.name), now).version)
            continue;
        statistics.push_back({{_nameField, value.name}, {"Value", value.value}, {"Version", value.version}});
    }
    return statistics;
}

// A missing _keys selects all records. DataVersion is a constant, so LastUpdated is what tells a
// client that a value has changed.
nlohmann::json BackendService::ReadOnlyData(StorageTransaction& _transaction, PlayerKey _player,
                                            const std::optional<std::vector<std::string>>& _keys)
{
    nlohmann::json data = nlohmann::json::object();
    for (const auto& record : _transaction.GetReadOnlyData(_player))
        if (!_keys || std::find(_keys->begin(), _keys->end(), record.key) != _keys->end())
            data[record.key] = {{"Value", record.value},
                                {"LastUpdated", FormatUtc(record.updated)},
                                {"Permission", "Private"}};
    return {{"Data", data}, {"DataVersion", 0}};
}

nlohmann::json BackendService::GetAccountInfo(const Caller& _caller, const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto playFabId = reader.OptionalString("PlayFabId", maxIdLength);
    reader.Finish();
    if (playFabId && *playFabId != _caller.player.playFabId)
        throw BackendError(ErrorCode::NotAuthorized,
                           "Only the signed-in player's account information can be read");
    auto transaction = storage->Begin(TransactionMode::Read);
    // The player fields come from the snapshot made by Authenticate; only the login keys are read
    // in this transaction.
    return {{"AccountInfo", AccountInfo(*transaction, _caller.player)}};
}

nlohmann::json BackendService::UpdateUserTitleDisplayName(const Caller& _caller,
                                                          const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto displayName = reader.String("DisplayName", 4 * DisplayNameRule::maxLength);
    if (!displayName.empty())
        if (const auto problem = DisplayNameRule::Problem(displayName))
            reader.Reject("DisplayName", *problem);
    reader.Finish();
    try
    {
        auto transaction = storage->Begin(TransactionMode::Write);
        // Uniqueness is left to the storage, which compares the UniqueKey. A lookup beforehand
        // could be overtaken by another player taking the name. Commit sits inside the try, so a
        // conflict raised there is translated as well.
        transaction->SetDisplayName(_caller.player.key, displayName, DisplayNameRule::UniqueKey(displayName));
        transaction->Commit();
    }
    catch (const StorageConflict&)
    {
        throw BackendError(ErrorCode::NameNotAvailable,
                           "Another player of this title already has that display name",
                           {{"DisplayName", {"is taken"}}});
    }
    return {{"DisplayName", displayName}};
}

nlohmann::json BackendService::GetPlayerProfile(const Caller& _caller, const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto playFabId = reader.OptionalString("PlayFabId", maxIdLength);
    const auto constraints = reader.Object("ProfileConstraints");
    reader.Finish();
    auto transaction = storage->Begin(TransactionMode::Read);
    // Starts from the caller's record, so a request without an id, or with the caller's own, needs
    // no lookup.
    std::optional<PlayerRecord> player = _caller.player;
    if (playFabId && *playFabId != _caller.player.playFabId)
        player = transaction->FindPlayerByPlayFabId(_caller.player.titleId, *playFabId);
    // Covers unknown ids and ids of another title alike, since the lookup is limited to the
    // caller's title.
    if (!player)
        throw BackendError(ErrorCode::AccountNotFound, "No player of this title has that id",
                           {{"PlayFabId", {"is not a player of this title"}}});
    return {{"PlayerProfile", Profile(*transaction, _caller, *player, constraints)}};
}

nlohmann::json BackendService::GetUserReadOnlyData(const Caller& _caller, StorageTransaction& _transaction,
                                                   const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto playFabId = reader.OptionalString("PlayFabId", maxIdLength);
    const auto keys = reader.OptionalStringList("Keys", maxListItems, maxNameLength);
    reader.Finish();
    // Scripts come through here too, so they are held to the same limit: they can read the data of
    // the player who runs them and of no other.
    if (playFabId && *playFabId != _caller.player.playFabId)
        throw BackendError(ErrorCode::NotAuthorized, "Only the signed-in player's data can be read");
    return ReadOnlyData(_transaction, _caller.player.key, keys);
}

// Runs a script on the player's behalf. A script's own error still gives a normal answer, with an
// Error section and its writes rolled back; only bad parameters and storage failures make the call
// itself fail.
nlohmann::json BackendService::ExecuteCloudScript(const Caller& _caller, const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto functionName = RequireName(reader, "FunctionName");
    const auto parameter = reader.Any("FunctionParameter");
    const bool playStreamEvent = reader.Bool("GeneratePlayStreamEvent", false);
    reader.Finish();

    PlayerScriptApi api(*this, *storage, _caller);
    const nlohmann::json context = {{"playerId", _caller.player.playFabId},
                                    {"titleId", _caller.player.titleId}};
    // A steady clock is not moved by changes of the system time. The span is taken before Finish,
    // so the commit is not counted; a quarter of a second is reported as 0.25.
    const auto started = std::chrono::steady_clock::now();
    const auto outcome = CloudScriptRunner::Run(_caller.title->cloudScript, functionName, parameter, context,
                                                api, settings.scriptLimits);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    // Must precede the answer: if the commit fails this throws, and the client is never told that
    // lost writes succeeded.
    api.Finish(!outcome.failure);

    nlohmann::json logs = nlohmann::json::array();
    for (const auto& log : outcome.logs)
        logs.push_back({{"Level", log.level}, {"Message", log.message}});
    nlohmann::json result = {{"FunctionName", functionName},
                             {"Logs", logs},
                             {"ExecutionTimeSeconds", elapsed.count()},
                             {"APIRequestsIssued", outcome.apiCalls}};
    // A script that returns nothing, or null, gives an answer without FunctionResult.
    if (!outcome.result.is_null())
        result["FunctionResult"] = outcome.result;
    if (outcome.failure)
        result["Error"] = {{"Error", outcome.failure->error},
                           {"Message", outcome.failure->message},
                           {"StackTrace", outcome.failure->stackTrace}};
    if (playStreamEvent)
    {
        nlohmann::json body = {{"FunctionName", functionName}};
        if (outcome.failure)
            body["Error"] = outcome.failure->error;
        // Uses its own transaction after the script's has ended, so that a failed script, whose
        // writes were rolled back, still leaves an event with its error.
        auto transaction = storage->Begin(TransactionMode::Write);
        transaction->AppendEvent(EventRecord{_caller.player.titleId, _caller.player.key, EventKind::Player,
                                             "player_executed_cloudscript", body.dump(), settings.clock()});
        transaction->Commit();
    }
    return result;
}

nlohmann::json BackendService::GetPlayerStatistics(const Caller& _caller, StorageTransaction& _transaction,
                                                   const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto names = reader.OptionalStringList("StatisticNames", maxListItems, maxNameLength);
    reader.Finish();
    return {{"Statistics", Statistics(_transaction, _caller, _caller.player.key, names, "StatisticName")}};
}

nlohmann::json BackendService::Leaderboard(const std::vector<LeaderboardRow>& _rows,
                                           const StatisticPeriod& _period)
{
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& row : _rows)
    {
        nlohmann::json profile = {{"PlayerId", row.playFabId}};
        nlohmann::json entry = {
            {"PlayFabId", row.playFabId}, {"StatValue", row.value}, {"Position", row.position}};
        // The name goes into both the entry and its profile, whereas the avatar goes into the
        // profile alone.
        if (row.displayName)
            profile["DisplayName"] = entry["DisplayName"] = *row.displayName;
        if (row.avatarUrl)
            profile["AvatarUrl"] = *row.avatarUrl;
        entry["Profile"] = std::move(profile);
        entries.push_back(std::move(entry));
    }
    nlohmann::json result = {{"Leaderboard", entries}, {"Version", _period.version}};
    // A period without a next reset leaves NextReset out.
    if (_period.nextReset)
        result["NextReset"] = FormatUtc(*_period.nextReset);
    return result;
}

nlohmann::json BackendService::GetLeaderboard(const Caller& _caller, const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto name = RequireName(reader, "StatisticName");
    const auto start = reader.Integer("StartPosition", 0, 0, maxStartPosition);
    const auto count = reader.Integer("MaxResultsCount", 10, 1, maxLeaderboardRows);
    reader.Finish();
    // The same period selects the rows and fills in Version and NextReset, so the answer stays
    // consistent even if a reset falls due during the call.
    const auto period = StatisticPeriod::At(_caller.title->ResetOf(name), settings.clock());
    auto transaction = storage->Begin(TransactionMode::Read);
    return Leaderboard(
        transaction->GetLeaderboard(_caller.player.titleId, name, period.version, start, count), period);
}

nlohmann::json BackendService::GetLeaderboardAroundPlayer(const Caller& _caller,
                                                          const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto name = RequireName(reader, "StatisticName");
    const auto count = reader.Integer("MaxResultsCount", 10, 1, maxLeaderboardRows);
    const auto playFabId = reader.OptionalString("PlayFabId", maxIdLength);
    reader.Finish();
    const auto period = StatisticPeriod::At(_caller.title->ResetOf(name), settings.clock());
    auto transaction = storage->Begin(TransactionMode::Read);
    PlayerKey player = _caller.player.key;
    if (playFabId && *playFabId != _caller.player.playFabId)
    {
        // The lookup shares the read transaction with the leaderboard query below.
        const auto other = transaction->FindPlayerByPlayFabId(_caller.player.titleId, *playFabId);
        if (!other)
            throw BackendError(ErrorCode::AccountNotFound, "No player of this title has that id",
                               {{"PlayFabId", {"is not a player of this title"}}});
        player = other->key;
    }
    return Leaderboard(
        transaction->GetLeaderboardAroundPlayer(_caller.player.titleId, name, period.version, player, count),
        period);
}

// Title events are stored with the caller's player key too; only the kind tells them apart from
// player events.
nlohmann::json BackendService::WriteEvent(const Caller& _caller, StorageTransaction& _transaction,
                                          EventKind _kind, const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto name = RequireName(reader, "EventName");
    const auto body = reader.Object("Body");
    reader.Finish();
    const auto id = _transaction.AppendEvent(
        EventRecord{_caller.player.titleId, _caller.player.key, _kind, name, body.dump(), settings.clock()});
    // Sent as a string, which keeps all digits for clients that read JSON numbers as doubles.
    return {{"EventId", std::to_string(id)}};
}

// Reachable only through CallForScript: Dispatch has no case for it, so a client can change
// statistics only by way of the title's script. The whole list is checked before the single write,
// so one bad entry means no update at all.
nlohmann::json BackendService::UpdatePlayerStatistics(const Caller& _caller, StorageTransaction& _transaction,
                                                      const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto list = reader.Any("Statistics");
    if (!list.is_array() || list.empty() || list.size() > maxStatisticUpdates)
        reader.Reject("Statistics", "must be a list of 1 to 25 updates");
    // One reading of the clock for the whole list, so that updates in one call cannot fall on
    // different sides of a reset.
    const TimeMs now = settings.clock();
    std::vector<StatisticUpdate> updates;
    std::set<std::string> seen;
    // A value that is no list was rejected above; the empty array stands in for it, so the loop
    // does nothing and Finish reports the error.
    for (const auto& item : list.is_array() ? list : nlohmann::json::array())
    {
        RequestReader entry(item);
        StatisticUpdate update;
        update.name = RequireName(entry, "StatisticName");
        // The limits given to Integer are those of int32, so the cast cannot lose anything.
        update.value = static_cast<std::int32_t>(entry.Integer("Value", 0, INT32_MIN, INT32_MAX));
        // Without an Aggregation the update counts as "Last".
        const auto aggregation = entry.OptionalString("Aggregation", maxNameLength).value_or("Last");
        if (const auto parsed = AggregationNamed(aggregation))
            update.aggregation = *parsed;
        else
            entry.Reject("Aggregation", "must be Last, Sum, Max or Min");
        entry.Finish();
        // insert reports false for a name already seen. Two updates of one statistic would make
        // the result depend on their order, as with a Sum followed by a Last.
        if (!seen.insert(update.name).second)
            reader.Reject("Statistics", "names " + update.name + " twice");
        // Ties the value to the current period of its own statistic; Statistics later compares
        // this version to hide values from before a reset.
        update.version = StatisticPeriod::At(_caller.title->ResetOf(update.name), now).version;
        updates.push_back(std::move(update));
    }
    reader.Finish();
    const auto values = _transaction.UpdateStatistics(_caller.player.titleId, _caller.player.key, updates);
    nlohmann::json statistics = nlohmann::json::array();
    for (const auto& value : values)
        statistics.push_back(
            {{"StatisticName", value.name}, {"Value", value.value}, {"Version", value.version}});
    return {{"Statistics", statistics}};
}

// Like UpdatePlayerStatistics, it is open to scripts only, which is what makes this data read-only
// for clients. Keys that the request does not name are not touched.
nlohmann::json BackendService::UpdateUserReadOnlyData(const Caller& _caller, StorageTransaction& _transaction,
                                                      const nlohmann::json& _request)
{
    RequestReader reader(_request);
    const auto data = reader.Object("Data");
    if (data.empty() || data.size() > maxListItems)
        reader.Reject("Data", "must hold 1 to 50 keys");
    // is_string has to be tested before get_ref, which throws a JSON type error for other types;
    // the || stops at the first true part. All entries are checked here, and none is written until
    // Finish has passed.
    for (const auto& [key, value] : data.items())
        if (key.empty() || key.size() > maxNameLength || !value.is_string() ||
            value.get_ref<const std::string&>().size() > maxDataValueLength)
            reader.Reject("Data", "keys of 1 to 64 bytes must map to strings of at most 10000 bytes");
    reader.Finish();
    const TimeMs now = settings.clock();
    for (const auto& [key, value] : data.items())
        _transaction.PutReadOnlyData(_caller.player.key, DataRecord{key, value.get<std::string>(), now});
    return nlohmann::json::object();
}

// The complete list of functions a script can call. They run as the player Dispatch has already
// authenticated, inside the script's transaction, and leave the commit to PlayerScriptApi::Finish.
// A function added here must follow suit: no commit, and no writes for players other than the
// caller.
nlohmann::json BackendService::CallForScript(const Caller& _caller, StorageTransaction& _transaction,
                                             std::string_view _function, const nlohmann::json& _request)
{
    if (_function == "GetPlayerStatistics")
        return GetPlayerStatistics(_caller, _transaction, _request);
    if (_function == "UpdatePlayerStatistics")
        return UpdatePlayerStatistics(_caller, _transaction, _request);
    if (_function == "GetUserReadOnlyData")
        return GetUserReadOnlyData(_caller, _transaction, _request);
    if (_function == "UpdateUserReadOnlyData")
        return UpdateUserReadOnlyData(_caller, _transaction, _request);
    if (_function == "WritePlayerEvent")
        return WriteEvent(_caller, _transaction, EventKind::Player, _request);
    throw BackendError(ErrorCode::UnknownOperation,
                       "The script API has no function " + std::string(_function));
}

} // namespace Tessik::Backend
