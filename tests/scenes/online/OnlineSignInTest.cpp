/*
 * Starts the game against the test backend and follows sign-in from the first scene to the
 * resulting name, status icon, options page and recorded events. What a start depends on, such as
 * the social platform, the stored title ids or the backend being down, is set before Load or
 * Restart, because signing in begins with the start. The tests then wait for a name, for being
 * online or for a logged failure, and read the backend's requests and the log. Accounts and
 * recorded requests outlast a Restart, so counts are either compared with earlier ones or add up
 * over several starts.
 */
#include "core/Online/PlayFab/Login/PlayFabLoginBehaviour.h"
#include "core/Online/Tracking/PlayFabPlayerEventHelperBehaviour.h"
#include "core/System/Platform/SystemPlatform.h"
#include "core/UI-Online/UIOnlinePlayFabOnlineStatusBehaviour.h"
#include "runtime/ui/InputField.h"
#include "scenes/GameModes.h"
#include "services/backend/core/SharedSecretIdentityVerifier.h"
#include "tests/scenes/online/OnlineGameFixture.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using ::Tessik::Backend::Operation;

// Adds nothing to the fixture; it gives these tests a suite of their own.
class OnlineSignInTest : public OnlineGameFixture
{
};

TEST_F(OnlineSignInTest, ADevicePlayerGetsOneGeneratedNameAndKeepsItOnTheNextStart)
{
    Load(MainMenuSceneName);
    ASSERT_TRUE(WaitFor([] { return !LocalProfileName().empty(); }));
    const std::string name = LocalProfileName();
    const std::string stem = "nameless_";
    // "nameless_" has 9 characters and 5 digits follow, 14 in total. The first digit must not be
    // 0.
    ASSERT_EQ(name.size(), stem.size() + 5) << name;
    EXPECT_TRUE(name.starts_with(stem) && name[stem.size()] != '0' &&
                std::ranges::all_of(name.substr(stem.size()), [](char _c) { return _c >= '0' && _c <= '9'; }))
        << name;
    ASSERT_EQ(backend->RequestsOf(Operation::LoginWithAndroidDeviceID).size(), 1u);
    // Without an auth code no Google request is sent at all; the fallback shows in the log and in
    // the one device sign-in.
    EXPECT_TRUE(backend->RequestsOf(Operation::LoginWithGoogleAccount).empty());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning,
                             "Login with Google Failed. Attempting to Login with Device ID"));
    const std::string id = PlayerOneOnlineId();

    Restart();
    ASSERT_TRUE(WaitFor([] { return !LocalProfileName().empty(); }));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(LocalProfileName(), name);
    EXPECT_EQ(PlayerOneOnlineId(), id);
    // Still one request after two starts: the first gave the account its name, and the second
    // found it there and sent nothing.
    EXPECT_EQ(backend->RequestsOf(Operation::UpdateUserTitleDisplayName).size(), 1u);
    // The device id goes to the backend only, never to the log.
    const std::string deviceId =
        backend->RequestsOf(Operation::LoginWithAndroidDeviceID).back()["AndroidDeviceId"];
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Info, deviceId) ||
                 log.Contains(Runtime::LogLevel::Warning, deviceId));
}

TEST_F(OnlineSignInTest, GoogleSignInUsesTheAuthCodeAtOnceOrAfterATokenFetchElseTheDeviceId)
{
    // One code for "ann" serves both Google cases, so the second of them signs in to an account
    // that already exists.
    const std::string code =
        ::Tessik::Backend::SharedSecretIdentityVerifier::Issue(TestBackend::googleSecret, "ann");
    struct Case
    {
        const char* what;
        std::string codeAtOnce;
        std::string codeAfterFetch;
        int fetches;
        bool google;
    };
    // The fetch count tells the paths apart: a code at hand needs no fetch, while a missing one is
    // asked for once, and if that brings none either, the device id is used.
    const Case cases[] = {{"code at once", code, "", 0, true},
                          {"code after a token fetch", "", code, 1, true},
                          {"no code at all", "", "", 1, false}};
    for (const auto& test : cases)
    {
        // A new platform in each round starts its fetch counter at zero. It has to be in use
        // before Restart, as the sign-in there asks it for the code.
        auto platform = std::make_shared<FakeSocialPlatform>();
        platform->codeAtOnce = test.codeAtOnce;
        platform->codeAfterFetch = test.codeAfterFetch;
        Core::Online::SocialPlatform::Use(platform);
        // Both counts are taken before the restart, so the differences below belong to this case
        // alone. For "no code at all" they must be 0 for Google and 1 for the device.
        const auto googleBefore = backend->RequestsOf(Operation::LoginWithGoogleAccount).size();
        const auto deviceBefore = backend->RequestsOf(Operation::LoginWithAndroidDeviceID).size();
        Restart();
        ASSERT_TRUE(WaitFor([] { return !LocalProfileName().empty(); })) << test.what;
        ASSERT_TRUE(WaitUntilIdle());
        EXPECT_EQ(platform->fetches, test.fetches) << test.what;
        EXPECT_EQ(backend->RequestsOf(Operation::LoginWithGoogleAccount).size() - googleBefore,
                  test.google ? 1u : 0u)
            << test.what;
        EXPECT_EQ(backend->RequestsOf(Operation::LoginWithAndroidDeviceID).size() - deviceBefore,
                  test.google ? 0u : 1u)
            << test.what;
        if (test.google)
        {
            EXPECT_EQ(LocalProfileName(), "Google Ann") << test.what; // the Google name, on every start
        }
    }
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "Falling back to device Id login."));
    EXPECT_FALSE(log.Contains(Runtime::LogLevel::Info, code)); // the auth code is never logged
    // The second Google start found its name already set and left it alone.
    EXPECT_EQ(backend->RequestsOf(Operation::UpdateUserTitleDisplayName).size(), 2u);
}

TEST_F(OnlineSignInTest, AnOfflineStartKeepsItsEventsAndTheLogInButtonSignsInAndSendsThemOldestFirst)
{
    using Core::UIOnline::UIOnlinePlayFabOnlineStatusBehaviour;
    backend->down = true;
    Load(MainMenuSceneName);
    // The failure has to be logged before the scenes change, so that the events below are gathered
    // with the sign-in already refused.
    ASSERT_TRUE(WaitFor(
        [&] { return log.Contains(Runtime::LogLevel::Warning, "PlayFab online operation failure"); }));
    Load("VersusComputer3x3");
    Load(MainMenuSceneName);
    EXPECT_FALSE(IsOnline());
    auto* events = Core::Online::PlayFabPlayerEventHelperBehaviour::Instance();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->KeptEventCount(), 3u); // the first scene, then two changes
    // The menu shown again still tells of the failed sign-in and offers the button.
    auto* status = UIOnlinePlayFabOnlineStatusBehaviour::Instance();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->avatarIcon->Color(), status->avatarIconLoginFailedColor);
    EXPECT_TRUE(status->loginButton->Interactable());

    // The backend has to answer again before the click, or the new attempt would fail like the
    // first.
    backend->down = false;
    Click("Log in");
    ASSERT_TRUE(WaitFor([] { return IsOnline(); }));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(status->avatarIcon->Color(), status->avatarIconLoggedInColor);
    EXPECT_FALSE(status->loginButton->Interactable());
    EXPECT_EQ(status->DisplayNameText->Text(), LocalProfileName());
    // The three kept events arrive in the order they happened: the menu at the start, the game
    // scene, then the menu again with the game scene as the previous one. Sending newest first
    // would swap the first and the last.
    const auto written = backend->RequestsOf(Operation::WritePlayerEvent);
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0]["Body"]["currentScene"], MainMenuSceneName);
    EXPECT_EQ(written[1]["Body"]["currentScene"], "VersusComputer3x3");
    EXPECT_EQ(written[2]["Body"]["previousScene"], "VersusComputer3x3");
    // Events that were sent must leave the queue, or a later sign-in would send them again.
    EXPECT_EQ(events->KeptEventCount(), 0u);
}

TEST_F(OnlineSignInTest, OptionsChangeTheDisplayNameAndShowTheBackendsRefusalInWords)
{
    Load(MainMenuSceneName);
    ASSERT_TRUE(WaitFor([] { return !LocalProfileName().empty(); }));
    ASSERT_TRUE(WaitUntilIdle());
    // The rival signs in on the service directly, with a ticket of its own, so the game's client
    // stays signed in as the local player.
    const auto rival = backend->service->Call(Operation::LoginWithCustomID,
                                              {{"TitleId", Core::Online::PlayFabClientAPI::TitleId()},
                                               {"CustomId", "rival"},
                                               {"CreateAccount", true}},
                                              "")["SessionTicket"];
    backend->service->Call(Operation::UpdateUserTitleDisplayName, {{"DisplayName", "Taken"}}, rival);
    Click("Options");
    auto* field = world.FindObjectOfType<Runtime::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), LocalProfileName());
    // "ab" is refused as too short and the page must name the field; "taken" differs from the
    // rival's "Taken" in case alone and still counts as the same name.
    const struct
    {
        const char* name;
        const char* shown;
    } refused[] = {{"ab", "DisplayName"}, {"taken", "DisplayName is taken"}};
    for (const auto& test : refused)
    {
        field->Text(test.name);
        Click("Change");
        ASSERT_TRUE(WaitUntilIdle());
        // The message may stand in any label of the page, and may have other text around it.
        bool shown = false;
        for (auto* label : world.FindObjectsOfType<Runtime::TextLabel>())
            shown = shown || label->Text().find(test.shown) != std::string::npos;
        EXPECT_TRUE(shown) << test.name;
    }
    field->Text("Ann the Bold");
    Click("Change");
    // A name that passes must reach the local profile, not just the message on the page.
    ASSERT_TRUE(WaitFor([] { return LocalProfileName() == "Ann the Bold"; }));
    EXPECT_TRUE(Shows("Your name is now Ann the Bold"));
}

TEST_F(OnlineSignInTest, AGooglePlayersNameFollowsTheGoogleAccountSoOptionsShowItWithoutTheChange)
{
    auto platform = std::make_shared<FakeSocialPlatform>();
    // A code at hand makes this start sign in with Google, which is what locks the name field
    // later on.
    platform->codeAtOnce =
        ::Tessik::Backend::SharedSecretIdentityVerifier::Issue(TestBackend::googleSecret, "ann");
    Core::Online::SocialPlatform::Use(platform);
    Load(MainMenuSceneName);
    ASSERT_TRUE(WaitFor([] { return LocalProfileName() == "Google Ann"; }));
    ASSERT_TRUE(WaitUntilIdle());
    Click("Options");
    auto* field = world.FindObjectOfType<Runtime::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Text(), "Google Ann");
    EXPECT_FALSE(field->Interactable());
    EXPECT_TRUE(Shows("Your online name follows your Google account"));
    // Enter in the field changes nothing either.
    const auto before = backend->RequestsOf(Operation::UpdateUserTitleDisplayName).size();
    // The event is invoked directly because the field doesn't take input; the handler itself has
    // to ignore the text.
    field->onSubmit.Invoke("Someone Else");
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(backend->RequestsOf(Operation::UpdateUserTitleDisplayName).size(), before);
}

TEST_F(OnlineSignInTest, TheStoredTitleIdsAreUsedWhenTheyAreFourHexDigitsElseTheDefaultWithAWarning)
{
    using Core::Online::PlayFabLoginBehaviour;
    // Lower case is accepted and raised to upper case. The others are three characters, five
    // characters, a letter beyond F and a space in place of a digit; they fall back to the
    // default, as an empty setting does.
    const struct
    {
        const char* stored;
        const char* used;
    } cases[] = {{"BEEF", "BEEF"}, {"beef", "BEEF"}, {"BEE", "7A51"}, {"BEEFS", "7A51"},
                 {"BEEG", "7A51"}, {" BEE", "7A51"}, {"", "7A51"}};
    // The build's own kind does not matter: each half sets the one it is about, after the first scene
    // load has put in the build's own device facts (the kind included).
    Restart();
    ASSERT_TRUE(WaitFor([] { return IsOnline(); }));
    // Kept so that the true device facts can be put back after both halves have changed them.
    const auto device = Core::CoreSystem::SystemPlatform::Device();
    auto release = device;
    release.isDebugBuild = false;
    Core::CoreSystem::SystemPlatform::Device(release);
    for (const auto& test : cases)
    {
        // Stored before Restart, because the title id is chosen as the game starts.
        Engine::PlayerPrefs::Store().SetString(PlayFabLoginBehaviour::prodTitleIDSettingKey, test.stored);
        Restart();
        ASSERT_TRUE(WaitFor([] { return IsOnline(); })) << test.stored;
        EXPECT_EQ(Core::Online::PlayFabClientAPI::TitleId(), test.used) << test.stored;
        // The warning quotes the stored text, so one left in the log by an earlier case can't
        // match a later one: 'BEE' is found neither in 'BEEFS' nor in ' BEE' with their quotes.
        const bool warned =
            log.Contains(Runtime::LogLevel::Warning, std::string("The title id setting ProdTitleID is '") +
                                                         test.stored + "', not four hexadecimal digits");
        // Expects no warning for "BEEF" and "beef" and one for the rest, where the default was
        // used.
        EXPECT_EQ(warned, std::string(test.used) != "BEEF") << test.stored;
    }
    // A debug build takes the development id.
    auto debug = device;
    debug.isDebugBuild = true;
    Core::CoreSystem::SystemPlatform::Device(debug);
    Engine::PlayerPrefs::Store().SetString(PlayFabLoginBehaviour::devTitleIDSettingKey, "d00d");
    Restart();
    // Put back before the wait, so that a failure there can't leave the changed facts to later
    // tests.
    Core::CoreSystem::SystemPlatform::Device(device);
    ASSERT_TRUE(WaitFor([] { return IsOnline(); }));
    // The development setting goes through the same upper-casing: "d00d" becomes "D00D".
    EXPECT_EQ(Core::Online::PlayFabClientAPI::TitleId(), "D00D");
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
