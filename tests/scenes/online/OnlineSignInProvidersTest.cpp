/*
 * Exercises the iOS and the custom-id sign-in providers without loading a scene. SignIn starts a
 * provider's login and NameSentFor its display-name step; both hand over to RunUntil, which plays
 * the part of the game's frames by updating the provider and servicing the client until there is
 * an answer. What a provider did is then read from the requests the backend recorded, compared
 * with their number beforehand where earlier requests could be mixed in. The name step comes after
 * a successful sign-in in these tests.
 */
#include "core/Online/Common/DeviceUniqueIdentifier.h"
#include "core/Online/PlayFab/Login/PlayFabDeviceLogin.h"
#include "core/Online/PlayFab/Login/PlayFabiOSLogin.h"
#include "services/backend/core/SharedSecretIdentityVerifier.h"
#include "tests/scenes/online/OnlineGameFixture.h"

#include <regex>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Online::IPlayFabLogin;
using ::Tessik::Backend::Operation;

// The providers the game does not build, driven on their own against the test backend.
class OnlineSignInProvidersTest : public OnlineGameFixture
{
protected:
    // With no scene to choose a title id, it has to be set here, before a provider signs in.
    OnlineSignInProvidersTest() { Core::Online::PlayFabClientAPI::TitleId("7A51"); }

    // While answered is false neither callback has run. A success fills result and leaves error
    // empty; a failure fills error and leaves result null.
    struct Outcome
    {
        bool answered = false;
        bool succeeded = false;
        nlohmann::json result;
        std::string error;
    };

    // Runs the provider's frames and the backend's answers until the sign-in is answered.
    Outcome SignIn(IPlayFabLogin& _provider)
    {
        // The callbacks write into this local by reference, so it has to outlive the wait below.
        Outcome outcome;
        _provider.Login(
            [&](const nlohmann::json& _result)
            {
                outcome.answered = outcome.succeeded = true;
                outcome.result = _result;
            },
            [&](const Core::Online::PlayFabError& _error)
            {
                outcome.answered = true;
                outcome.error = _error.GenerateErrorReport();
            });
        RunUntil(_provider, [&] { return outcome.answered; });
        return outcome;
    }
    // The name the provider's display-name rule sends for this account information; none when it
    // sends nothing.
    std::optional<std::string> NameSentFor(IPlayFabLogin& _provider, const nlohmann::json& _accountInfo)
    {
        // The requests of earlier steps stay recorded, so a new one is recognised by the count
        // growing, not by the list being non-empty.
        const auto before = backend->RequestsOf(Operation::UpdateUserTitleDisplayName).size();
        bool answered = false;
        _provider.UpdateDisplayName(
            _accountInfo, [&](const nlohmann::json&) { answered = true; },
            [&](const Core::Online::PlayFabError&) { answered = true; });
        // A provider that keeps the present name may run neither callback; having no call in
        // flight ends the wait in that case.
        RunUntil(_provider, [&] { return answered || Core::Online::PlayFabClientAPI::CallsInFlight() == 0; });
        const auto sent = backend->RequestsOf(Operation::UpdateUserTitleDisplayName);
        if (sent.size() == before)
            return std::nullopt;
        return sent.back()["DisplayName"].get<std::string>();
    }
    // One pass stands for one frame: the provider moves on, then the client hands out the answers
    // that have come in. The limit of 20 seconds keeps a lost answer from hanging the run.
    // ASSERT_TRUE needs a void function and returns from this one alone, so after a timeout the
    // test is marked failed but the caller goes on.
    void RunUntil(IPlayFabLogin& _provider, const std::function<bool()>& _done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!_done() && std::chrono::steady_clock::now() < deadline)
        {
            _provider.Update();
            Core::Online::PlayFabClientAPI::Service();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ASSERT_TRUE(_done());
    }
    // Account information reduced to the one part the name rule is given here.
    static nlohmann::json Named(const std::string& _displayName)
    {
        return {{"TitleInfo", {{"DisplayName", _displayName}}}};
    }
    std::string DeviceId() const { return Core::Online::DeviceUniqueIdentifier::Get(prefsFolder); }
};

// The identity is issued for _account while the fake's own user id stays as it is. Passing that
// user id gives a matching pair; another account gives a validly signed identity that belongs to
// someone else.
std::shared_ptr<FakeSocialPlatform> GameCenterIdentifying(const std::string& _account)
{
    auto gameCenter = std::make_shared<FakeSocialPlatform>();
    gameCenter->codeAtOnce =
        ::Tessik::Backend::SharedSecretIdentityVerifier::Issue(TestBackend::googleSecret, _account);
    gameCenter->localUserName = "Ann in Game Center";
    return gameCenter;
}

TEST_F(OnlineSignInProvidersTest, TheIOSProviderSignsInWithGameCenterOrElseTheDeviceIdAndNamesThePlayerByIt)
{
    // Five digits without a leading zero, so 10000 to 99999.
    const std::regex generated("nameless_[1-9][0-9]{4}");
    struct Case
    {
        const char* what;
        std::shared_ptr<Core::Online::ISocialPlatform> gameCenter;
        Operation sent;
        bool succeeds;
        const char* name; // the name sent to a player without one; null: a generated one
    };
    // The third case carries a properly issued identity, but for "mallory" instead of the player
    // id sent with it, and must be refused.
    const Case cases[] = {
        {"the desktop: no Game Center", std::make_shared<Core::Online::DesktopSocialPlatform>(),
         Operation::LoginWithIOSDeviceID, true, nullptr},
        {"Game Center's own player", GameCenterIdentifying(FakeSocialPlatform{}.UserId()),
         Operation::LoginWithGameCenter, true, "Ann in Game Center"},
        {"a Game Center identity of another player", GameCenterIdentifying("mallory"),
         Operation::LoginWithGameCenter, false, nullptr},
    };
    for (const auto& test : cases)
    {
        Core::Online::PlayFabiOSLogin provider(test.gameCenter);
        // Two cases use the Game Center operation, so the second of them starts with a request
        // already recorded.
        const auto before = backend->RequestsOf(test.sent).size();
        const Outcome outcome = SignIn(provider);
        const auto sent = backend->RequestsOf(test.sent);
        ASSERT_EQ(sent.size(), before + 1) << test.what;
        EXPECT_EQ(outcome.succeeded, test.succeeds) << test.what << ": " << outcome.error;
        if (test.sent == Operation::LoginWithIOSDeviceID)
        {
            EXPECT_EQ(sent.back()["DeviceId"], DeviceId());
            EXPECT_EQ(sent.back()["InfoRequestParameters"]["ProfileConstraints"]["ShowDisplayName"], true);
        }
        else
        {
            EXPECT_EQ(sent.back()["PlayerId"], FakeSocialPlatform{}.UserId()) << test.what;
        }
        // A refused sign-in must give the backend's reason, and its case ends here because there
        // is no signed-in player to name.
        if (!test.succeeds)
        {
            EXPECT_NE(outcome.error.find("InvalidServerAuthCode"), std::string::npos) << outcome.error;
            continue;
        }
        // Empty account information stands for a player without a name, which makes the provider
        // send one.
        const auto name = NameSentFor(provider, nlohmann::json::object());
        ASSERT_TRUE(name) << test.what;
        if (test.name != nullptr)
            EXPECT_EQ(*name, test.name);
        else
            EXPECT_TRUE(std::regex_match(*name, generated)) << *name;
        // A name already in place: the account's stays, a device player keeps theirs.
        EXPECT_EQ(NameSentFor(provider, Named(*name)), std::nullopt) << test.what;
    }
    // The log gathers over the whole loop, so these two lines may come from any of the cases.
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning,
                             "SocialAuthenticate Failed. Attempting to Login with Device ID"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "SocialAuthenticate  into Game Cetner Succeeded"));
}

TEST_F(OnlineSignInProvidersTest, TheCustomIdProviderSignsInAsTheDeviceAndTakesItsName)
{
    Core::Online::PlayFabDeviceLogin provider("Ann's desk");
    ASSERT_TRUE(SignIn(provider).succeeded);
    const auto sent = backend->RequestsOf(Operation::LoginWithCustomID);
    ASSERT_EQ(sent.size(), 1u);
    // The name given to the provider is part of the id: the same device under another name would
    // ask for another account.
    EXPECT_EQ(sent.back()["CustomId"], "Ann's desk_" + DeviceId());
    // Unlike the iOS provider above, this one replaces a different name already in place; it sends
    // nothing when the name is equal.
    EXPECT_EQ(NameSentFor(provider, Named("nameless_12345")), "Ann's desk");
    EXPECT_EQ(NameSentFor(provider, Named("Ann's desk")), std::nullopt);
    // The same device signs in to the same account.
    Core::Online::PlayFabDeviceLogin again("Ann's desk");
    const Outcome second = SignIn(again);
    ASSERT_TRUE(second.succeeded);
    // The second provider builds the same custom id from the same name and device, so the backend
    // finds the account instead of creating one.
    EXPECT_EQ(second.result["NewlyCreated"], false);
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
