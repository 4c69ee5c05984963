/*
 * Exercises the house advertising network from both sides, the mobile placement calls and the
 * banner and interstitial calls keyed by AdsType, inside a simulated scene. Tests write a JSON
 * catalogue to a temporary file, attach the network to the Unity manager's object and then run
 * frames, because loading and callbacks advance with the simulated clock and not at the call.
 * Results are read from the drawn objects, from the warnings in the log and, for the interstitial,
 * from the pixels of an off-screen screen.
 */
#include "core/Online/Ads/House/HouseAdsNetwork.h"

#include "core/Online/Ads/Microsoft/MicrosoftAdsInterstitialBehaviour.h"
#include "runtime/render/DisplaySettings.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputModule.h"
#include "runtime/ui/TextLabel.h"
#include "tests/core/Online/Ads/AdsTestWorld.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Quorvel::Core::Tests
{
namespace
{

using namespace Online;

// The order and the mapping both matter. "friend" is the first creative, yet Banner_Main and
// interstitial-unit map to "perfect", so a lookup by placement can be told apart from simply
// taking the first entry. The failure cases also rely on the first "#1d3557" and the first "Lobby"
// belonging to "friend".
constexpr const char* GoodCatalogue = R"({
  "creatives": [
    {"id": "friend", "title": "Play online with a friend", "line": "Two devices, one board.",
     "background": "#1d3557", "foreground": "#f1faee", "accent": "#e9c46a", "scene": "Lobby"},
    {"id": "perfect", "title": "Try the perfect opponent", "line": "It never loses.",
     "background": "#2a1d3f", "foreground": "#fdf0d5", "accent": "#ef476f", "scene": "Lobby"}
  ],
  "placements": {"Banner_Main": "perfect", "menu-unit": "friend", "interstitial-unit": "perfect"}
})";

// Every text of a drawn advertisement, in hierarchy order.
void CollectTexts(const Runtime::GameObject& _object, std::vector<std::string>& _texts)
{
    // An object's own label comes before those of its children, so the result is in depth-first
    // order. An object without a label adds nothing, but its children are still visited.
    if (const auto* label = _object.GetComponent<Runtime::TextLabel>())
        _texts.push_back(label->Text());
    for (std::size_t index = 0; index < _object.ChildCount(); ++index)
        CollectTexts(_object.Child(index), _texts);
}

// The house network in a scene with the advertising hub, both managers and a catalogue of the test's
// own; the services' errors are collected from both managers' log lines.
class HouseAdsNetworkTest : public ::testing::Test
{
protected:
    explicit HouseAdsNetworkTest(bool _debugBuild = false) : ads(_debugBuild) {}

    // The network is added to the Unity manager's object inside the build callback, since that
    // manager has to exist first. _placements runs last, so a test's own objects can already use
    // the network pointer.
    void Build(const std::string& _catalogue,
               const std::function<void(Runtime::GameObject&)>& _placements = {})
    {
        // The temporary stream closes at the end of the statement, so the whole catalogue is on
        // disk before the scene is built.
        std::ofstream(cataloguePath) << _catalogue;
        // Both creatives name this scene, and a creative whose scene is not registered is an
        // error, so an empty scene is enough here.
        ads.test.scenes.Register("Lobby", [](Runtime::World&) {});
        ads.Build(
            [&](Runtime::GameObject& _ads)
            {
                network = &ads.unityManager->Owner().AddComponent<HouseAdsNetwork>();
                network->cataloguePath = cataloguePath;
                ads.unityManager->mobileAdsService = network;
                if (_placements)
                    _placements(_ads);
            });
    }
    // Each message is cut at its first line break. Without one, find gives npos and substr keeps
    // the whole message.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> warnings;
        for (const auto& entry : ads.test.log.Entries())
            if (entry.level == Runtime::LogLevel::Warning)
                warnings.push_back(entry.message.substr(0, entry.message.find('\n')));
        return warnings;
    }
    // Seconds on the simulated clock (0.1 s a frame).
    void Seconds(double _seconds) { ads.test.Frames(static_cast<int>(_seconds * 10 + 0.5)); }

    // The process id keeps test runs at the same time apart. Tests within one process share the
    // path and overwrite the file.
    std::filesystem::path cataloguePath =
        std::filesystem::temp_directory_path() / ("tessik-house-ads-" + std::to_string(::getpid()) + ".json");
    AdsTestWorld ads;
    // Null until Build has run; a test that makes its own world instead must not use it.
    HouseAdsNetwork* network = nullptr;
};

TEST_F(HouseAdsNetworkTest, AMobilePlacementIsReadyAfterTheShortLoadAndShowsItsCreative)
{
    Build(GoodCatalogue);
    // Two frames, too short for the load. The 15 frames that follow bring the total to 1.7
    // seconds, by which time the placement must be ready.
    Seconds(0.2);
    EXPECT_FALSE(network->IsReady("Banner_Main"));
    Seconds(1.5);
    ASSERT_TRUE(network->IsReady("Banner_Main"));
    network->Show("Banner_Main");
    ASSERT_NE(network->MobileBannerView(), nullptr);
    const auto* title = network->MobileBannerView()->GetComponentInChildren<Runtime::TextLabel>();
    EXPECT_EQ(title->Text(), "Try the perfect opponent");
    network->Hide();
    // Hiding only deactivates the view, so the pointer stays valid for this check.
    EXPECT_FALSE(network->MobileBannerView()->ActiveSelf());
    EXPECT_TRUE(Warnings().empty());
}

// Every way the network cannot show an advertisement: one error per placement, through the hub to both
// managers, with the service's type name; nothing is drawn.
TEST_F(HouseAdsNetworkTest, EachFailureIsOneErrorLoggedByBothManagersAndNothingIsDrawn)
{
    struct Case
    {
        const char* name;
        std::string catalogue;
        const char* adUnit;
        const char* error;
    };
    // Only the first match is replaced, the background of "friend". The case asks for menu-unit,
    // which maps to that creative, so the bad value is the one the request meets.
    const std::string badColour =
        std::string(GoodCatalogue).replace(std::string(GoodCatalogue).find("#1d3557"), 7, "navy");
    const std::string unknownScene =
        std::string(GoodCatalogue).replace(std::string(GoodCatalogue).find("Lobby"), 5, "Nowhere");
    const std::vector<Case> cases{
        {"malformed", "{\"creatives\": [", "menu-unit", "malformed"},
        {"no placements", R"({"creatives": []})", "menu-unit", "malformed"},
        {"unknown placement", GoodCatalogue, "other-unit", "unknown placement 'other-unit'"},
        {"bad colour", badColour, "menu-unit", "background 'navy' is not a #rrggbb colour"},
        {"unknown scene", unknownScene, "menu-unit", "its scene 'Nowhere' does not exist"},
    };
    for (const Case& failure : cases)
    {
        SCOPED_TRACE(failure.name);
        // A world and a network for each case, so that reporting once per placement starts afresh
        // each time.
        AdsTestWorld world(false);
        ads.test.log.Clear();
        std::ofstream(cataloguePath) << failure.catalogue;
        world.test.scenes.Register("Lobby", [](Runtime::World&) {});
        HouseAdsNetwork* house = nullptr;
        world.Build(
            [&](Runtime::GameObject&)
            {
                house = &world.unityManager->Owner().AddComponent<HouseAdsNetwork>();
                house->cataloguePath = cataloguePath;
            });
        // The test does the forwarding itself: the callback wraps the error in event arguments and
        // hands it to the controller, from which both managers hear of it. It is set before the
        // banner is initialised, so an early error is not lost.
        house->BannerErrorCallback(AdsType::AdDuplex,
                                   [&](AdsType _kind, const std::string& _text)
                                   {
                                       AdsCommonErrorEventArgs args(_kind, _text);
                                       world.controller->AdsError(house, args);
                                   });
        house->InitializeBanner(AdsType::AdDuplex, "app", failure.adUnit);
        house->CreateBanner(AdsType::AdDuplex, 0, 0, 300, 50);
        // Three simulated seconds, longer than a successful load takes in the first test, so a
        // banner that was wrongly accepted would have appeared.
        world.test.Frames(30);
        std::vector<std::string> warnings;
        for (const auto& entry : world.test.log.Entries())
            if (entry.level == Runtime::LogLevel::Warning)
                warnings.push_back(entry.message);
        // One error makes two warnings, one from each manager. An error repeated on later frames
        // would raise the count.
        ASSERT_EQ(warnings.size(), 2u);
        EXPECT_NE(warnings[0].find("Add Type: AdDuplex. Error Message: "), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(failure.error), std::string::npos) << warnings[0];
        EXPECT_EQ(house->BannerView(AdsType::AdDuplex), nullptr);
    }
}

TEST_F(HouseAdsNetworkTest, AMissingCatalogueIsAnErrorForTheMobileServiceTooReportedOncePerPlacement)
{
    Build(GoodCatalogue);
    std::filesystem::remove(cataloguePath);
    // The path changes before any further frame runs, and the network then reports the new name as
    // unreadable.
    network->cataloguePath = cataloguePath.string() + ".missing";
    ads.test.Frames(1);
    // Polling five times must not report five times; the two warnings expected below are one error
    // seen by two managers.
    for (int poll = 0; poll < 5; ++poll)
        EXPECT_FALSE(network->IsReady("Banner_Main"));
    ads.test.Frames(2);
    const auto warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Add Type: Unity. Error Message: house ads catalogue"), std::string::npos);
    EXPECT_NE(warnings[0].find("cannot be read"), std::string::npos);
}

class HouseAdsNetworkDebugBuildTest : public HouseAdsNetworkTest
{
protected:
    HouseAdsNetworkDebugBuildTest() : HouseAdsNetworkTest(true) {}
};

TEST_F(HouseAdsNetworkDebugBuildTest, TestRequestsShowTheFirstCreativeMarkedAsATestAd)
{
    Build(GoodCatalogue);
    network->InitializeBanner(AdsType::Microsoft, MicrosoftAdsTestIds::BannerAppId,
                              MicrosoftAdsTestIds::AdUnitId);
    network->CreateBanner(AdsType::Microsoft, 10, 10, 400, 60);
    Seconds(2);
    ASSERT_NE(network->BannerView(AdsType::Microsoft), nullptr);
    std::vector<std::string> texts;
    CollectTexts(*network->BannerView(AdsType::Microsoft), texts);
    // The title and the line come from the first creative, and the test mark is the last text in
    // the hierarchy.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Play online with a friend", "Two devices, one board.", "Test ad"}));
    // The mobile service in test mode does the same.
    network->Show("Banner_Main");
    // The catalogue maps Banner_Main to "perfect", so this title shows that test mode does not
    // follow the placements.
    EXPECT_EQ(network->MobileBannerView()->GetComponentInChildren<Runtime::TextLabel>()->Text(),
              "Play online with a friend");
}

// The interstitial drawn off-screen at 1280 x 720: full screen in its creative's colours, the close button
// top right only after three seconds, and a press on it closes the advertisement.
TEST_F(HouseAdsNetworkTest, TheInterstitialCoversTheScreenAndItsCloseButtonAppearsAfterThreeSeconds)
{
    Runtime::Screen screen{Runtime::ScreenMode::OffScreen, Runtime::DisplaySettings{}};
    Runtime::SdlPresenter presenter{screen};
    // Layout and pixel checks share one coordinate size only if the viewport matches the screen.
    ads.test.world.ViewportSize() = {screen.Width(), screen.Height()};
    ads.test.loop.SetPresenter(&presenter);
    Build(GoodCatalogue,
          [&](Runtime::GameObject& _ads)
          {
              // The test never shows the interstitial itself; this behaviour requests it and shows
              // it when the network calls it ready.
              auto& interstitial = _ads.AddComponent<MicrosoftAdsInterstitialBehaviour>();
              interstitial.appId = "house-app";
              interstitial.adUnitId = "interstitial-unit";
              interstitial.nativeAdsService = network;
              // The event system and the input module carry the simulated mouse press to the close
              // button.
              auto& events = ads.test.world.CreateGameObject("EventSystem");
              events.AddComponent<Runtime::EventSystem>();
              events.AddComponent<Runtime::InputModule>();
          });
    ASSERT_TRUE(
        [&]
        {
            // At most 40 frames, or four seconds. Stopping on the frame where the view appears
            // keeps the early checks well inside the three seconds without a button.
            for (int frame = 0; frame < 40 && network->InterstitialView(AdsType::Microsoft) == nullptr;
                 ++frame)
                ads.test.Frames(1);
            return network->InterstitialView(AdsType::Microsoft) != nullptr;
        }())
        << "shown by its ready callback once loaded";
    // The background of "perfect", #2a1d3f, because interstitial-unit maps to it. The close button
    // is recognised by the same creative's foreground, #fdf0d5.
    const auto background = [](SDL_Color _pixel)
    { return _pixel.r == 0x2a && _pixel.g == 0x1d && _pixel.b == 0x3f; };
    const auto foreground = [](SDL_Color _pixel)
    { return _pixel.r == 0xfd && _pixel.g == 0xf0 && _pixel.b == 0xd5; };
    // Inside the close button, left of its text: (1280 - 24 - 140 + 8, 16 + 8) from the top left.
    const int closeX = 1280 - 24 - 140 + 8;
    // The point works out as (1124, 24), eight pixels inside the button's left and top edges.
    const int closeY = 16 + 8;
    ads.test.Frames(1);
    EXPECT_TRUE(background(screen.PixelAt(8, 360))) << "the left edge";
    EXPECT_TRUE(background(screen.PixelAt(1272, 700))) << "the bottom right corner";
    EXPECT_TRUE(background(screen.PixelAt(closeX, closeY))) << "no close button yet";
    screen.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "tessik-ads-interstitial-early.png").string());

    Seconds(3);
    EXPECT_TRUE(foreground(screen.PixelAt(closeX, closeY))) << "the close button after three seconds";
    screen.SaveScreenshot((std::filesystem::temp_directory_path() / "tessik-ads-interstitial.png").string());

    // The mouse counts y from the bottom while PixelAt counts from the top, so 24 becomes 720 - 24
    // = 696.
    ads.test.world.Input().MoveMouse({static_cast<float>(closeX), static_cast<float>(720 - closeY)});
    // Move, press and release each get a frame of their own, so that the input module sees them as
    // separate steps.
    ads.test.Frames(1);
    ads.test.world.Input().PressMouseButton(0);
    ads.test.Frames(1);
    ads.test.world.Input().ReleaseMouseButton(0);
    ads.test.Frames(2);
    EXPECT_EQ(network->InterstitialView(AdsType::Microsoft), nullptr);
    // The view must be gone from the picture too, not just from the network.
    EXPECT_FALSE(background(screen.PixelAt(8, 360)));
}

} // namespace
} // namespace Quorvel::Core::Tests
