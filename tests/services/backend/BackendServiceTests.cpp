/*
 * Calls the backend service in process and checks its answers, error codes and stored state. Most
 * tests sign players in, pass the returned tickets to later calls and move time by changing now,
 * which the fixture's service reads as its clock. Some open the same database beside the service
 * to inspect or change it, or replace the service with one built on other settings; sessions are
 * stored in that database, so earlier tickets go on working. A script's own error comes back
 * inside an ordinary result, whereas refused requests and storage failures are thrown. The last
 * test builds a database and a service of its own.
 */
#include "ServiceFixture.h"
#include "services/backend/core/Crypto.h"
#include "services/backend/core/SessionTicket.h"
#include "services/backend/storage/TransactionMode.h"

#include <fstream>

namespace Tessik::Backend
{
namespace
{

using Service = ServiceFixture;
using json = nlohmann::json;

TEST_F(Service, SignInCreatesAnAccountOnlyWhenAskedAndFindsItAgain)
{
    const json device = {{"TitleId", titleId}, {"AndroidDeviceId", "device-1"}};
    // Without CreateAccount an unknown device is an error and no account is made, so the first
    // sign-in below can still report NewlyCreated.
    EXPECT_EQ(ErrorOf(Operation::LoginWithAndroidDeviceID, device).Code(), ErrorCode::AccountNotFound);

    json create = device;
    create["CreateAccount"] = true;
    create["InfoRequestParameters"] = {{"GetPlayerProfile", true},
                                       {"ProfileConstraints", {{"ShowDisplayName", true}}}};
    const auto first = Call(Operation::LoginWithAndroidDeviceID, create);
    EXPECT_TRUE(first["NewlyCreated"].get<bool>());
    // There is no earlier sign-in to report yet, so the field is absent rather than null.
    EXPECT_FALSE(first.contains("LastLoginTime"));
    EXPECT_EQ(first["InfoResultPayload"]["PlayerProfile"]["PlayerId"], first["PlayFabId"]);

    now += 60'000;
    const auto again = Call(Operation::LoginWithAndroidDeviceID, create);
    EXPECT_FALSE(again["NewlyCreated"].get<bool>());
    EXPECT_EQ(again["PlayFabId"], first["PlayFabId"]);
    // The time reported is that of the previous sign-in, startTime, not the present one a minute
    // later.
    EXPECT_EQ(again["LastLoginTime"], FormatUtc(startTime));
    EXPECT_NE(again["SessionTicket"], first["SessionTicket"]);

    // The same key through another kind of sign-in, or in another title, is another account.
    create["TitleId"] = "C3D4";
    EXPECT_NE(Call(Operation::LoginWithAndroidDeviceID, create)["PlayFabId"], first["PlayFabId"]);
    // CreateAccount is left out here, so finding the Android account by mistake would show as a
    // success instead of an error.
    EXPECT_EQ(ErrorOf(Operation::LoginWithCustomID, {{"TitleId", titleId}, {"CustomId", "device-1"}}).Code(),
              ErrorCode::AccountNotFound);
}

TEST_F(Service, GoogleSignInChecksTheServerAuthCode)
{
    const json good = {{"TitleId", titleId},
                       {"ServerAuthCode", SharedSecretIdentityVerifier::Issue(googleSecret, "g-42")},
                       {"CreateAccount", true}};
    const auto result = Call(Operation::LoginWithGoogleAccount, good);
    const auto info = Call(Operation::GetAccountInfo, json::object(), result["SessionTicket"]);
    EXPECT_EQ(info["AccountInfo"]["GoogleInfo"]["GoogleId"], "g-42");

    json forged = good;
    // Issued for the same Google id but with another secret, so nothing except the signature check
    // can refuse it.
    forged["ServerAuthCode"] = SharedSecretIdentityVerifier::Issue("guessed", "g-42");
    EXPECT_EQ(ErrorOf(Operation::LoginWithGoogleAccount, forged).Code(), ErrorCode::InvalidServerAuthCode);

    // The default verifier refuses every code, clearly, so the game falls back to the device id.
    BackendSettings defaults;
    // A second service over the same database, with no verifier set; even the code accepted above
    // is refused by it.
    BackendService refusing(Storage::Open(database.Location()), std::move(defaults));
    try
    {
        refusing.Call(Operation::LoginWithGoogleAccount, good, {});
        // Reached when the call didn't throw, which would otherwise let the test pass.
        FAIL();
    }
    catch (const BackendError& error)
    {
        EXPECT_EQ(error.Code(), ErrorCode::ExternalSignInUnavailable);
        EXPECT_EQ(error.HttpStatus(), 503);
    }
}

TEST_F(Service, GameCenterSignInNeedsTheSignedIdentityOfThatVeryPlayer)
{
    // Keeps the player id and the identity apart, so that the cases below can make them disagree.
    const auto request = [&](const char* _playerId, const std::string& _token)
    {
        return json{{"TitleId", titleId},
                    {"PlayerId", _playerId},
                    {"IdentityToken", _token},
                    {"CreateAccount", true}};
    };
    const auto result = Call(Operation::LoginWithGameCenter,
                             request("gc-7", SharedSecretIdentityVerifier::Issue(googleSecret, "gc-7")));
    const auto info = Call(Operation::GetAccountInfo, json::object(), result["SessionTicket"]);
    EXPECT_EQ(info["AccountInfo"]["GameCenterInfo"]["GameCenterId"], "gc-7");
    // The first two cases each break one half of the rule: a valid signature for the wrong player,
    // then the right player with a wrong signature. A missing identity is a malformed request and
    // gets another code.
    const struct
    {
        const char* what;
        json request;
        ErrorCode code;
    } refused[] = {
        {"another player's identity",
         request("gc-7", SharedSecretIdentityVerifier::Issue(googleSecret, "gc-8")),
         ErrorCode::InvalidServerAuthCode},
        {"a forged identity", request("gc-7", SharedSecretIdentityVerifier::Issue("guessed", "gc-7")),
         ErrorCode::InvalidServerAuthCode},
        {"no identity",
         {{"TitleId", titleId}, {"PlayerId", "gc-7"}, {"CreateAccount", true}},
         ErrorCode::InvalidParams},
    };
    for (const auto& test : refused)
        EXPECT_EQ(ErrorOf(Operation::LoginWithGameCenter, test.request).Code(), test.code) << test.what;

    // An iPhone's device id is a sign-in of its own kind: the same text from an Android phone is
    // another account.
    const json iPhone = {{"TitleId", titleId}, {"DeviceId", "device-9"}, {"CreateAccount", true}};
    const auto ios = Call(Operation::LoginWithIOSDeviceID, iPhone);
    EXPECT_EQ(Call(Operation::GetAccountInfo, json::object(),
                   ios["SessionTicket"])["AccountInfo"]["IosDeviceInfo"]["IosDeviceId"],
              "device-9");
    // The text "device-9" is the same in both sign-ins, so the kind of sign-in must be part of
    // what identifies an account.
    EXPECT_NE(
        Call(Operation::LoginWithAndroidDeviceID,
             {{"TitleId", titleId}, {"AndroidDeviceId", "device-9"}, {"CreateAccount", true}})["PlayFabId"],
        ios["PlayFabId"]);
    // Signing in again with the same request finds the same account, even after the Android
    // account with that text was created.
    EXPECT_EQ(Call(Operation::LoginWithIOSDeviceID, iPhone)["PlayFabId"], ios["PlayFabId"]);
}

TEST_F(Service, TicketsAreRandomStoredHashedAndExpire)
{
    const auto alice = SignIn("alice");
    // 256 bits written as hexadecimal digits of 4 bits take 64 characters; with the 12 of the time
    // that makes 76.
    EXPECT_EQ(alice.ticket.size(), 12u + 64u); // the sign-in time, then 256 random bits
    EXPECT_NE(SignIn("alice").ticket, alice.ticket);
    // A ticket of the form given before tickets carried their time, stored as its hash alone.
    const std::string earlier = Crypto::RandomHex(32);
    {
        auto storage = Storage::Open(database.Location());
        auto transaction = storage->Begin(TransactionMode::Write);
        // The ticket itself is not a key in storage. The key is its first 12 characters followed
        // by the hash of the whole ticket, as the next lookup shows.
        EXPECT_FALSE(transaction->FindSession(alice.ticket));
        const auto session =
            transaction->FindSession(alice.ticket.substr(0, 12) + Crypto::Sha256Hex(alice.ticket));
        ASSERT_TRUE(session);
        // Stores a session for the same player under the plain hash, valid for one minute, so the
        // service has to look for this form of key too.
        transaction->StartSession(Crypto::Sha256Hex(earlier), {session->player, now + 60'000}, now);
        // The service reads the database through a connection of its own, so the session has to be
        // committed before the call below.
        transaction->Commit();
    }
    EXPECT_NO_THROW(Call(Operation::GetAccountInfo, json::object(), earlier));

    // The first ticket still works although alice has signed in a second time; a new sign-in
    // doesn't end earlier sessions.
    EXPECT_NO_THROW(Call(Operation::GetAccountInfo, json::object(), alice.ticket));
    // An empty ticket, one of another form and a real one with a character added must give the
    // same error, so the answer doesn't tell them apart.
    for (const std::string& ticket : {std::string(), std::string("not-a-ticket"), alice.ticket + "0"})
        EXPECT_EQ(ErrorOf(Operation::GetAccountInfo, json::object(), ticket).Code(),
                  ErrorCode::NotAuthenticated);
    // Exactly 24 hours after the sign-in, since nothing else moves this clock; the session has to
    // be over by that moment, that very millisecond included.
    now += 24 * 3'600'000;
    const auto expired = ErrorOf(Operation::GetAccountInfo, json::object(), alice.ticket);
    EXPECT_EQ(expired.Code(), ErrorCode::NotAuthenticated);
    EXPECT_EQ(expired.HttpStatus(), 401);
}

// Sign-ins clear expired sessions out of storage now and then, in a write of their own.
TEST_F(Service, SignInsSweepExpiredSessions)
{
    // The session is looked up in storage by its key, because a call with the ticket would be
    // refused whether the row was expired or removed.
    const std::string expiredKey = SessionTicket::StorageKey(SignIn("alice").ticket);
    now += 24 * 3'600'000;
    // Signed in after the clock has moved, so this session is still valid when the sweep runs and
    // has to survive it.
    const std::string liveKey = SessionTicket::StorageKey(SignIn("bob").ticket);
    // The clean-up comes with some of the sign-ins and not with each, so enough of them are made
    // for one to have run.
    for (int signIn = 0; signIn < 256; ++signIn)
        SignIn("bob");
    auto storage = Storage::Open(database.Location());
    auto transaction = storage->Begin(TransactionMode::Read);
    EXPECT_FALSE(transaction->FindSession(expiredKey));
    EXPECT_TRUE(transaction->FindSession(liveKey));
}

TEST_F(Service, DisplayNamesAreValidatedAndUniquePerTitle)
{
    const auto alice = SignIn("alice");
    const auto bob = SignIn("bob");
    // In order: too short, one character over 25, a control character, bytes that are not UTF-8, a
    // leading space, and a two-byte character cut off after its first byte.
    for (const std::string& bad : {std::string("ab"), std::string(26, 'x'), std::string("bad\tname"),
                                   std::string("\xff\xfe\xfd"), std::string(" padded"), std::string("e\xcc")})
    {
        SCOPED_TRACE(bad);
        const auto error =
            ErrorOf(Operation::UpdateUserTitleDisplayName, {{"DisplayName", bad}}, alice.ticket);
        EXPECT_EQ(error.Code(), ErrorCode::InvalidParams);
        // The error must name the field, so that a client can tell the player what to change.
        EXPECT_TRUE(error.ErrorDetails().contains("DisplayName"));
    }
    // 25 characters of two bytes each are still 25 characters.
    std::string accented;
    // 25 times two bytes make 50, so a limit counted in bytes would refuse this name.
    for (int i = 0; i < 25; ++i)
        accented += "\xc3\xa9";
    EXPECT_EQ(
        Call(Operation::UpdateUserTitleDisplayName, {{"DisplayName", accented}}, alice.ticket)["DisplayName"],
        accented);
    EXPECT_NO_THROW(
        Call(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "nameless_12345"}}, alice.ticket));
    // Sending one's own present name again is accepted; the uniqueness check must not count the
    // player's own entry as a conflict.
    EXPECT_NO_THROW(
        Call(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "nameless_12345"}}, alice.ticket));
    // Differs from alice's name in case alone, and comes from another player.
    const auto taken =
        ErrorOf(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "NAMELESS_12345"}}, bob.ticket);
    EXPECT_EQ(taken.Code(), ErrorCode::NameNotAvailable);

    const auto info = Call(Operation::GetAccountInfo, json::object(), alice.ticket);
    // The refused attempts and bob's request have left alice with the last name that was accepted.
    EXPECT_EQ(info["AccountInfo"]["TitleInfo"]["DisplayName"], "nameless_12345");
    EXPECT_EQ(info["AccountInfo"]["CustomIdInfo"]["CustomId"], "alice");
}

// Names that look like a taken one are refused, whatever invisible or look-alike characters make
// them differ.
TEST_F(Service, DisplayNamesThatLookLikeATakenOneAreRefused)
{
    // alice's name is the one being imitated, and bob, who has none yet, tries the imitations.
    const auto alice = SignIn("alice", "Alice");
    const auto bob = SignIn("bob");
    struct Case
    {
        std::string name;
        ErrorCode error;
    };
    // The code depends on the character. Unusual spaces, line separators and invisible characters
    // are not allowed in a name at all, taken or not: "Bob" with a line separator is refused
    // although no one is called Bob. Names made of allowed characters that fold to a taken one,
    // such as "ALICE", are not available.
    const std::vector<Case> cases = {
        {"\u00a0Alice", ErrorCode::InvalidParams},   {"Alice\u3000", ErrorCode::InvalidParams},
        {"Alice\u200b", ErrorCode::InvalidParams},   {"Ali\u2060ce", ErrorCode::InvalidParams},
        {"Al\u200dice", ErrorCode::InvalidParams},   {"Alice\u200e", ErrorCode::InvalidParams},
        {"Ali\u00adce", ErrorCode::InvalidParams},   {"Ali\ufe0fce", ErrorCode::InvalidParams},
        {"Bob\u2028", ErrorCode::InvalidParams},     {"ALICE", ErrorCode::NameNotAvailable},
        {"\uff21lice", ErrorCode::NameNotAvailable}, // fullwidth A
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(ErrorOf(Operation::UpdateUserTitleDisplayName, {{"DisplayName", testCase.name}}, bob.ticket)
                      .Code(),
                  testCase.error);
    }
    // Case folding beyond ASCII, and composed against decomposed accents.
    SignIn("carol", "Stra\u00dfe");
    // The sharp s folds to "ss", so both spellings become "strasse".
    EXPECT_EQ(ErrorOf(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "STRASSE"}}, bob.ticket).Code(),
              ErrorCode::NameNotAvailable);
    SignIn("dave", "Ren\u00e9");
    // The stored name has one character for the accented letter, the new one a plain "e" followed
    // by a combining accent; they have to be brought to one form before they are compared.
    EXPECT_EQ(
        ErrorOf(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "rene\u0301"}}, bob.ticket).Code(),
        ErrorCode::NameNotAvailable);
    // Inner plain spaces and other scripts stay welcome.
    EXPECT_NO_THROW(
        Call(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "Bob the \u738b"}}, bob.ticket));
    // The attempts by bob must not have changed the name alice holds.
    EXPECT_EQ(Call(Operation::GetAccountInfo, json::object(),
                   alice.ticket)["AccountInfo"]["TitleInfo"]["DisplayName"],
              "Alice");
}

// A database from before: names were unique by ASCII case only, so look-alikes may be stored.
// Every stored name stays; the older account keeps the name's key; no one can take it again.
TEST_F(Service, MigratingKeepsStoredNamesAndClosesTheirLookAlikes)
{
    {
        // The old state is built by hand on a direct connection: the index is replaced, rows are
        // inserted and the version is set back, in one transaction.
        const auto direct = database.Open();
        auto transaction = direct->Begin(TransactionMode::Write);
        transaction->Execute("DROP INDEX players_display_name");
        // The keys follow the older rule, which lowers ASCII letters and leaves the rest. That is
        // why OLD1, OLD2 and OLD3 have different keys although the names look the same. OLD4 has
        // the key of OLD1 but belongs to another title.
        transaction->Execute(
            "INSERT INTO players (title_id, playfab_id, display_name, display_name_key, created_ms, "
            "last_login_ms) "
            "VALUES ('A1B2', 'OLD1', 'Alice', 'alice', 0, 0), ('A1B2', 'OLD2', '\uff21lice', '\uff41lice', "
            "0, 0), "
            "('A1B2', 'OLD3', 'Ali\u2060ce', 'ali\u2060ce', 0, 0), ('A1B2', 'OLD5', 'Stra\u00dfe', "
            "'stra\u00dfe', 0, 0), ('C3D4', 'OLD4', 'ALICE', 'alice', 0, 0)");
        transaction->Execute(
            "CREATE UNIQUE INDEX players_display_name ON players (title_id, display_name_key)");
        // The lower version number is what makes the database count as an older one when it is
        // opened again below.
        transaction->Execute("UPDATE schema_version SET version = 3");
        transaction->Commit();
    }
    BackendSettings settings;
    settings.clock = [this] { return now.load(); };
    // The fixture's service was built before these changes, so a new one is opened over the
    // prepared database. It gets the same clock.
    service = std::make_unique<BackendService>(Storage::Open(database.Location()), std::move(settings));
    const auto bob = SignIn("bob");
    // OLD4 is not asked for, as it is in the other title and bob is signed in to this one. The
    // names of the rest must still be shown, even where two of them now look alike.
    for (const char* id : {"OLD1", "OLD2", "OLD3", "OLD5"})
    {
        const auto profile =
            Call(Operation::GetPlayerProfile, {{"PlayFabId", id}}, bob.ticket)["PlayerProfile"];
        EXPECT_TRUE(profile.contains("DisplayName")) << id;
    }
    // None of these may be given to bob: the first three fold to the name OLD1 holds, and
    // "STRASSE" folds to that of OLD5.
    for (const char* lookAlike : {"alice", "\uff41lice", "ALICE", "STRASSE"})
    {
        SCOPED_TRACE(lookAlike);
        EXPECT_EQ(
            ErrorOf(Operation::UpdateUserTitleDisplayName, {{"DisplayName", lookAlike}}, bob.ticket).Code(),
            ErrorCode::NameNotAvailable);
    }
}

TEST_F(Service, AnotherPlayerShowsOnlyNameAvatarAndStatistics)
{
    const auto alice = SignIn("alice", "Alice");
    const auto bob = SignIn("bob", "Bob");
    // Gives bob statistics, so that there is something to show in the profiles below.
    RecordGameOver(bob, 30, 1, 1);
    // Asks for everything, so a field missing from the answer was held back by the service and not
    // left out by the request.
    const json everything = {{"ShowDisplayName", true},
                             {"ShowAvatarUrl", true},
                             {"ShowCreated", true},
                             {"ShowLastLogin", true},
                             {"ShowStatistics", true}};

    const auto own =
        Call(Operation::GetPlayerProfile, {{"PlayFabId", bob.playFabId}, {"ProfileConstraints", everything}},
             bob.ticket)["PlayerProfile"];
    EXPECT_TRUE(own.contains("Created"));
    EXPECT_TRUE(own.contains("LastLogin"));

    // The same request as before with another player's ticket; who asks is the sole difference.
    const auto other =
        Call(Operation::GetPlayerProfile, {{"PlayFabId", bob.playFabId}, {"ProfileConstraints", everything}},
             alice.ticket)["PlayerProfile"];
    EXPECT_EQ(other["DisplayName"], "Bob");
    EXPECT_FALSE(other.contains("Created"));
    EXPECT_FALSE(other.contains("LastLogin"));
    // One recorded game writes five statistics, the same five that the game-over test lists by
    // name.
    EXPECT_EQ(other["Statistics"].size(), 5u);

    // Private data and account information of someone else are refused outright, not returned
    // empty.
    EXPECT_EQ(ErrorOf(Operation::GetUserReadOnlyData, {{"PlayFabId", bob.playFabId}}, alice.ticket).Code(),
              ErrorCode::NotAuthorized);
    EXPECT_EQ(ErrorOf(Operation::GetAccountInfo, {{"PlayFabId", bob.playFabId}}, alice.ticket).Code(),
              ErrorCode::NotAuthorized);
    // An id that belongs to no one is reported as not found, even though the request itself is
    // well formed.
    EXPECT_EQ(ErrorOf(Operation::GetPlayerProfile, {{"PlayFabId", "0000"}}, alice.ticket).Code(),
              ErrorCode::AccountNotFound);
}

TEST_F(Service, WrongFieldsAreNamedInOneInvalidParamsError)
{
    const auto alice = SignIn("alice");
    struct Case
    {
        Operation operation;
        json request;
        std::vector<std::string> fields;
    };
    // Several cases have two mistakes at once, because the service must report them together. 101
    // is one past the largest page and -1 one before the first position, so both fields are
    // expected. A request that isn't an object is reported as "request", along with the field it
    // then lacks.
    const std::vector<Case> cases = {
        {Operation::LoginWithCustomID, {{"TitleId", 7}, {"CustomId", ""}}, {"TitleId", "CustomId"}},
        {Operation::LoginWithCustomID,
         {{"TitleId", titleId}, {"CustomId", "x"}, {"CreateAccount", "yes"}},
         {"CreateAccount"}},
        {Operation::GetLeaderboard,
         {{"StatisticName", "wins"}, {"MaxResultsCount", 101}, {"StartPosition", -1}},
         {"MaxResultsCount", "StartPosition"}},
        {Operation::GetLeaderboard, {{"StatisticName", "drop table"}}, {"StatisticName"}},
        {Operation::GetLeaderboardAroundPlayer,
         {{"MaxResultsCount", 1.5}},
         {"StatisticName", "MaxResultsCount"}},
        {Operation::GetPlayerStatistics, {{"StatisticNames", {"wins", 3}}}, {"StatisticNames"}},
        {Operation::WritePlayerEvent, {{"EventName", "scene_changed"}, {"Body", "text"}}, {"Body"}},
        {Operation::ExecuteCloudScript, {{"FunctionParameter", json::object()}}, {"FunctionName"}},
        {Operation::UpdateUserTitleDisplayName, json::array(), {"request", "DisplayName"}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase.request.dump());
        // The sign-in cases get alice's ticket as well, which has no effect on the errors expected
        // from them.
        const auto error = ErrorOf(testCase.operation, testCase.request, alice.ticket);
        EXPECT_EQ(error.Code(), ErrorCode::InvalidParams);
        for (const auto& field : testCase.fields)
            EXPECT_TRUE(error.ErrorDetails().contains(field)) << field;
        // The number of details must match too, so a field wrongly reported beside the right ones
        // fails the case.
        EXPECT_EQ(error.ErrorDetails().size(), testCase.fields.size());
    }
    // A title id that is text but of the wrong form has an error code of its own, while the number
    // 7 above is merely a wrong field.
    EXPECT_EQ(ErrorOf(Operation::LoginWithCustomID, {{"TitleId", "not a title!"}, {"CustomId", "x"}}).Code(),
              ErrorCode::InvalidTitleId);
}

TEST_F(Service, ErrorsCarryCodeStatusNameAndAReport)
{
    const BackendError error(ErrorCode::InvalidParams, "Invalid input parameters",
                             {{"MaxResultsCount", {"must be a whole number from 1 to 100"}}});
    EXPECT_EQ(error.HttpStatus(), 400);
    EXPECT_STREQ(error.Error(), "InvalidParams");
    // The report starts with the name and the message and adds one line for the field with its
    // reason.
    EXPECT_EQ(
        error.GenerateErrorReport(),
        "InvalidParams: Invalid input parameters\nMaxResultsCount: must be a whole number from 1 to 100");
    // The error is turned into JSON and back, as it is between server and client, and must lose
    // neither code nor details.
    const auto wire = BackendError::FromJson(error.ToJson());
    EXPECT_EQ(wire.Code(), error.Code());
    EXPECT_EQ(wire.GenerateErrorReport(), error.GenerateErrorReport());
    // JSON that doesn't describe an error, for example from something other than the service,
    // becomes a connection error instead of failing to parse.
    EXPECT_EQ(BackendError::FromJson(json{{"html", true}}).Code(), ErrorCode::ConnectionError);
}

// A game won by player one in 95 seconds as the second round won in the session, then a game lost.
TEST_F(Service, TheGameOverScriptRecordsStatisticsAndProgression)
{
    const auto alice = SignIn("alice", "Alice");
    const auto won = RecordGameOver(alice, 95, 1, 2);
    // A script that fails still returns normally with an "Error" entry, so its absence has to be
    // checked.
    EXPECT_FALSE(won.contains("Error")) << won.dump();
    EXPECT_EQ(won["FunctionResult"]["messageValue"], "Level 1: 1 wins in 1 games");
    RecordGameOver(alice, 40, 0, 2);

    const auto statistics = Call(Operation::GetPlayerStatistics, json::object(), alice.ticket)["Statistics"];
    std::map<std::string, int> values;
    for (const auto& statistic : statistics)
        values[statistic["StatisticName"]] = statistic["Value"];
    // The times add up to 95 + 40 = 135. The best session stays at 2, as the lost game reports the
    // same session wins and not a higher number.
    EXPECT_EQ(values, (std::map<std::string, int>{{"bestSessionWins", 2},
                                                  {"gamesPlayed", 2},
                                                  {"totalGameTime", 135},
                                                  {"weeklyWins", 1},
                                                  {"wins", 1}}));
    const auto only =
        Call(Operation::GetPlayerStatistics, {{"StatisticNames", {"wins", "unknown"}}}, alice.ticket);
    // An unknown name is passed over without an error, so one of the two comes back.
    EXPECT_EQ(only["Statistics"].size(), 1u);

    // Four more wins bring alice to 5 wins in 6 games, which is past the first level.
    for (int game = 0; game < 4; ++game)
        RecordGameOver(alice, 10, 1, 3);
    const auto data = Call(Operation::GetUserReadOnlyData, json::object(), alice.ticket)["Data"];
    EXPECT_EQ(data["playerLevel"]["Value"], "2");
    EXPECT_EQ(data["progressionCurrentLevelID"]["Value"], "level-2");
    EXPECT_EQ(data["progressionPreviousLevelID"]["Value"], "level-1");
    EXPECT_EQ(data["progressionCurrentLevelCleared"]["Value"], "true");
    EXPECT_EQ(data["progressionVersion"]["Value"], "1");
    EXPECT_EQ(data["lastLevelCompleted"]["Value"], "Game3");

    const auto refused =
        Call(Operation::ExecuteCloudScript,
             {{"FunctionName", "RecordGameOver"}, {"FunctionParameter", {{"gameTime", -5}}}}, alice.ticket);
    // A value the script refuses is reported inside the result and the call itself doesn't throw;
    // the message has to name the argument.
    EXPECT_EQ(refused["Error"]["Error"], "ScriptError");
    EXPECT_NE(refused["Error"]["Message"].get<std::string>().find("gameTime"), std::string::npos);
    // A missing function is reported in the same way, under another name.
    const auto missing = Call(Operation::ExecuteCloudScript, {{"FunctionName", "Nope"}}, alice.ticket);
    EXPECT_EQ(missing["Error"]["Error"], "CloudScriptNotFound");
}

// A cloud-script call is one transaction: whatever makes it fail undoes every write it made.
TEST_F(Service, AFailedCloudScriptCallLeavesNoWriteBehind)
{
    const auto alice = SignIn("alice");
    // Looks at both places the script writes to, since undoing one of them alone would leave half
    // a game recorded.
    const auto nothingRecorded = [&]
    {
        EXPECT_EQ(Call(Operation::GetPlayerStatistics, json::object(), alice.ticket)["Statistics"],
                  json::array());
        EXPECT_EQ(Call(Operation::GetUserReadOnlyData, json::object(), alice.ticket)["Data"], json::object());
    };
    // The game's own script checks every value before its first write.
    for (const json& bad : {json{{"VersionString", 5}}, json{{"VersionNumber", 1.5}},
                            json{{"VersionString", std::string(101, 'v')}}})
    {
        json parameter = {{"gameTime", 10}, {"gameWin", 1}, {"sessionWins", 1}};
        // Replaces or adds the one bad value in an otherwise valid call, so nothing else can be
        // the cause of the failure.
        parameter.update(bad);
        SCOPED_TRACE(parameter.dump());
        const auto result =
            Call(Operation::ExecuteCloudScript,
                 {{"FunctionName", "RecordGameOver"}, {"FunctionParameter", parameter}}, alice.ticket);
        EXPECT_EQ(result["Error"]["Error"], "ScriptError");
        nothingRecorded();
    }

    // A script that fails after writing, in each way a script can fail.
    std::ofstream(database.Folder() / "late.lua") << R"(handlers.WriteThenFail = function(args)
        server.UpdatePlayerStatistics({Statistics = {{StatisticName = "wins", Value = 1}}})
        server.UpdateUserReadOnlyData({Data = {touched = "yes"}})
        if args.how == "error" then error("late failure", 0) end
        if args.how == "budget" then while true do end end
        if args.how == "result" then return print end
        return {}
    end)";
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before FromFile reads it. The script it names writes a statistic and a data entry first, and
    // then fails in the way asked for.
    std::ofstream(database.Folder() / "titles.json")
        << R"({"Titles": [{"TitleId": "A1B2", "CloudScript": "late.lua"}]})";
    BackendSettings settings;
    settings.titles = TitleCatalog::FromFile(database.Folder() / "titles.json");
    settings.clock = [this] { return now.load(); };
    // The new service runs the other script over the same database, so alice's account and ticket
    // are still known to it.
    service = std::make_unique<BackendService>(Storage::Open(database.Location()), std::move(settings));
    // The three ways are an error raised by the script, a loop that runs until the budget is used
    // up, and a returned function, which can't be given back as a result.
    for (const auto& [how, error] : std::vector<std::pair<std::string, std::string>>{
             {"error", "ScriptError"}, {"budget", "ScriptBudgetExceeded"}, {"result", "ScriptResultInvalid"}})
    {
        SCOPED_TRACE(how);
        const auto result =
            Call(Operation::ExecuteCloudScript,
                 {{"FunctionName", "WriteThenFail"}, {"FunctionParameter", {{"how", how}}}}, alice.ticket);
        EXPECT_EQ(result["Error"]["Error"], error);
        nothingRecorded();
    }
    // "not" matches none of the script's conditions, so it runs to its end. The statistic found
    // afterwards proves that the writes do take place, and that the empty results above come from
    // undoing them.
    EXPECT_FALSE(Call(Operation::ExecuteCloudScript,
                      {{"FunctionName", "WriteThenFail"}, {"FunctionParameter", {{"how", "not"}}}},
                      alice.ticket)
                     .contains("Error"));
    EXPECT_EQ(Call(Operation::GetPlayerStatistics, json::object(), alice.ticket)["Statistics"].size(), 1u);
}

// The client learns only that the service failed; the log learns why; the script's earlier writes
// are undone.
TEST_F(Service, AStorageFailureInAScriptGoesToTheLogAndTheClientGetsTheGenericError)
{
    const auto alice = SignIn("alice");
    {
        // The block closes the direct transaction and its connection before the service uses the
        // database again.
        const auto direct = database.Open();
        auto transaction = direct->Begin(TransactionMode::Write);
        // The game-over script writes to this table, so its call now fails in storage and not
        // through a fault in its arguments.
        transaction->Execute("DROP TABLE read_only_data");
        transaction->Commit();
    }
    // Thrown this time, unlike a script's own error, because the failure lies in the service and
    // not in the script.
    const auto error =
        ErrorOf(Operation::ExecuteCloudScript,
                {{"FunctionName", "RecordGameOver"},
                 {"FunctionParameter", {{"gameTime", 10}, {"gameWin", 1}, {"sessionWins", 1}}}},
                alice.ticket);
    EXPECT_EQ(error.Code(), ErrorCode::ServiceUnavailable);
    // The table's name stands for the inner details: it must be absent from the client's report
    // and present in the log.
    EXPECT_EQ(error.GenerateErrorReport().find("read_only_data"), std::string::npos)
        << error.GenerateErrorReport();
    EXPECT_NE(Logged().find("read_only_data"), std::string::npos) << Logged();
    // The statistics table is still there, so an empty list means that the script's statistics
    // were rolled back and not that they can't be read.
    EXPECT_EQ(Call(Operation::GetPlayerStatistics, json::object(), alice.ticket)["Statistics"],
              json::array());
}

TEST_F(Service, LeaderboardsRankPlayersAndReportTheirWeeklyReset)
{
    const auto alice = SignIn("alice", "Alice");
    const auto bob = SignIn("bob");
    // Not const, because carol needs a new ticket once the clock has moved on by days.
    auto carol = SignIn("carol", "Carol");
    // The games give alice 2 wins, carol 1 and bob 0, and bob is still listed with his lost game.
    RecordGameOver(alice, 10, 1, 1);
    RecordGameOver(alice, 10, 1, 2);
    RecordGameOver(carol, 10, 1, 1);
    RecordGameOver(bob, 10, 0, 0);

    const auto page =
        Call(Operation::GetLeaderboard,
             {{"StatisticName", "wins"}, {"StartPosition", 0}, {"MaxResultsCount", 10}}, bob.ticket);
    ASSERT_EQ(page["Leaderboard"].size(), 3u);
    EXPECT_EQ(page["Leaderboard"][0]["DisplayName"], "Alice");
    EXPECT_EQ(page["Leaderboard"][0]["StatValue"], 2);
    // Positions count from 0, so the leader is at 0 and not at 1.
    EXPECT_EQ(page["Leaderboard"][0]["Position"], 0);
    EXPECT_FALSE(page["Leaderboard"][2]["Profile"].contains("DisplayName")); // bob has none
    // The all-time ranking has no reset, so the field is left out.
    EXPECT_FALSE(page.contains("NextReset"));

    // With room for one row, the page around carol is her own row, at position 1 behind alice.
    const auto weekly = Call(Operation::GetLeaderboardAroundPlayer,
                             {{"StatisticName", "weeklyWins"}, {"MaxResultsCount", 1}}, carol.ticket);
    ASSERT_EQ(weekly["Leaderboard"].size(), 1u);
    EXPECT_EQ(weekly["Leaderboard"][0]["Position"], 1);
    EXPECT_EQ(weekly["NextReset"], "2026-12-28T00:00:00.000Z"); // next Monday

    // After the reset the weekly ranking starts empty; the all-time one is unchanged.
    now = startTime + 5 * 24 * 3'600'000;
    // Five days are past the 24 hours of a ticket, so the old one would be refused. Without
    // CreateAccount needed, the same custom id leads back to her account.
    carol = SignIn("carol");
    EXPECT_TRUE(
        Call(Operation::GetLeaderboard, {{"StatisticName", "weeklyWins"}}, carol.ticket)["Leaderboard"]
            .empty());
    // The three players are still ranked here, which shows that the reset touches the weekly
    // values alone.
    EXPECT_EQ(
        Call(Operation::GetLeaderboard, {{"StatisticName", "wins"}}, carol.ticket)["Leaderboard"].size(), 3u);
    RecordGameOver(carol, 10, 1, 1);
    const auto stats =
        Call(Operation::GetPlayerStatistics, {{"StatisticNames", {"weeklyWins", "wins"}}}, carol.ticket);
    // One win since the reset for the week, and 1 + 1 = 2 for all time.
    EXPECT_EQ(stats["Statistics"][0]["Value"], 1);
    EXPECT_EQ(stats["Statistics"][1]["Value"], 2);
}

TEST_F(Service, EventsAreWrittenForTheSignedInPlayer)
{
    const auto alice = SignIn("alice");
    const auto first =
        Call(Operation::WritePlayerEvent,
             {{"EventName", "scene_changed"}, {"Body", {{"previousScene", "MainMenu"}}}}, alice.ticket);
    const auto second = Call(Operation::WriteTitleEvent, {{"EventName", "game_over"}}, alice.ticket);
    // The ids are strings and have to be compared as numbers: as text, "10" would come before "9".
    // The later event has the greater id, whichever of the two operations wrote it.
    EXPECT_LT(std::stoll(first["EventId"].get<std::string>()),
              std::stoll(second["EventId"].get<std::string>()));
    // Called without a ticket; an event can't be written for nobody.
    EXPECT_EQ(ErrorOf(Operation::WritePlayerEvent, {{"EventName", "x"}}).Code(), ErrorCode::NotAuthenticated);
}

} // namespace
} // namespace Tessik::Backend

namespace Tessik::Backend
{
namespace
{

TEST(TitleCatalog, AFileServesOnlyItsTitlesWithTheirScriptsAndResets)
{
    // Without the fixture this test has to check for the database server itself, and is skipped
    // rather than failed when there is none.
    if (!TestDatabase::Available())
        GTEST_SKIP() << "no PostgreSQL test server (run through ctest)";
    TestDatabase database;
    const auto folder = database.Folder();
    {
        // The script lies next to the titles file, which names it without a folder.
        std::ofstream(folder / "hello.lua") << "handlers.Hello = function() return {messageValue = 'hi'} end";
        std::ofstream(folder / "titles.json")
            << R"({"Titles": [{"TitleId": "F00D", "CloudScript": "hello.lua",
            "Statistics": [{"StatisticName": "daily", "ResetFrequency": "Day"}]}]})";
        // The same title with a reset frequency that doesn't exist, for the loading check at the
        // end.
        std::ofstream(folder / "broken.json") << R"({"Titles": [{"TitleId": "F00D",
            "Statistics": [{"StatisticName": "daily", "ResetFrequency": "Fortnight"}]}]})";
    }
    BackendSettings settings;
    settings.titles = TitleCatalog::FromFile(folder / "titles.json");
    BackendService service(Storage::Open(database.Location()), std::move(settings));
    const auto login = service.Call(Operation::LoginWithCustomID,
                                    {{"TitleId", "F00D"}, {"CustomId", "x"}, {"CreateAccount", true}}, {});
    const auto ticket = login["SessionTicket"].get<std::string>();
    EXPECT_EQ(
        service.Call(Operation::ExecuteCloudScript, {{"FunctionName", "Hello"}}, ticket)["FunctionResult"],
        (nlohmann::json{{"messageValue", "hi"}}));
    // A statistic with a daily reset reports when the next one comes, though no one has a value in
    // it yet.
    EXPECT_TRUE(
        service.Call(Operation::GetLeaderboard, {{"StatisticName", "daily"}}, ticket).contains("NextReset"));
    // The title used by the other tests isn't in this file, so signing in to it fails even with
    // CreateAccount.
    EXPECT_THROW(service.Call(Operation::LoginWithCustomID,
                              {{"TitleId", "A1B2"}, {"CustomId", "x"}, {"CreateAccount", true}}, {}),
                 BackendError);
    // A bad frequency and a missing file both stop the loading, so a service is never started with
    // half a catalog.
    EXPECT_THROW(TitleCatalog::FromFile(folder / "broken.json"), std::runtime_error);
    EXPECT_THROW(TitleCatalog::FromFile(folder / "missing.json"), std::runtime_error);
}

} // namespace
} // namespace Tessik::Backend
