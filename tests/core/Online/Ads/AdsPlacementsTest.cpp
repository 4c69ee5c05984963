/*
 * Checks how advertising placements drive the services that display the ads, with a fake in the
 * services' place. The fake writes requests down as text and keeps callbacks, so that a test can
 * answer as a service would. Tests build a scene, run frames so that the placements initialise,
 * then raise a visibility change, mark a placement ready or report an error, and compare the
 * recorded calls and the log. The fake is declared before the world, so it outlives the placements
 * that were given its address.
 */
#include "core/Online/Ads/AdsUnityBannerBehaviour.h"
#include "core/Online/Ads/Microsoft/AdDuplexAdsBannerBehaviour.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsBannerBehaviour.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsInterstitialBehaviour.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "tests/core/Online/Ads/AdsTestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quorvel::Core::Tests
{
namespace
{

using namespace Online;

// Records what the placements ask of the services, and lets a test answer like the service would.
struct FakeAdServices : IMobileAdsService, INativeAdsService
{
    void Initialize(const std::string& _gameId, bool _testMode) override
    {
        // The suffix makes the mode part of the text, so one string comparison covers both id and
        // mode.
        calls.push_back("Initialize " + _gameId + (_testMode ? " test" : " live"));
    }
    bool IsReady(const std::string& _placementId) override
    {
        // Polls are counted apart from calls, so polling does not disturb a test that compares the
        // whole list. A placement is not ready until a test puts its id into the set.
        ++readyPolls;
        return ready.count(_placementId) > 0;
    }
    void SetPosition(BannerPosition) override { calls.push_back("SetPosition"); }
    void Show(const std::string& _placementId) override { calls.push_back("Show " + _placementId); }
    void Hide() override { calls.push_back("Hide"); }

    void InitializeBanner(AdsType _kind, const std::string& _appId, const std::string& _adUnitId) override
    {
        calls.push_back(std::string(AdsTypeName(_kind)) + " banner " + _appId + " " + _adUnitId);
    }
    void CreateBanner(AdsType, float _left, float _top, float _width, float _height) override
    {
        // Only the latest rectangle is kept, whatever the kind of banner that asked for it.
        bannerRect = {_left, _top, _width, _height};
    }
    void SetBannerVisibility(AdsType _kind, bool _visible) override
    {
        calls.push_back(std::string(AdsTypeName(_kind)) + (_visible ? " banner shown" : " banner hidden"));
    }
    void BannerErrorCallback(AdsType _kind, ErrorCallback _callback) override
    {
        // One callback is kept per kind; registering again replaces the earlier one.
        bannerErrors[_kind] = _callback;
    }
    void InitializeInterstitial(AdsType, const std::string& _appId, const std::string& _adUnitId) override
    {
        calls.push_back("interstitial " + _appId + " " + _adUnitId);
    }
    void RequestInterstitial(AdsType, InterstitialKind) override { calls.push_back("request video"); }
    void ShowInterstitial(AdsType) override { calls.push_back("show interstitial"); }
    void InterstitialErrorCallback(AdsType, ErrorCallback) override {}
    void InterstitialReadyCallback(AdsType, ReadyCallback _callback) override
    {
        // A single slot shared by all kinds. It stays empty until a placement registers, so a test
        // must let the placement initialise before calling it.
        interstitialReady = _callback;
    }

    bool Called(const std::string& _call) const
    {
        // Searches the whole history for the exact text, without regard to order or count. A false
        // result therefore means that the call was not recorded at any time since the fake was
        // created.
        return std::find(calls.begin(), calls.end(), _call) != calls.end();
    }

    std::vector<std::string> calls;
    std::set<std::string> ready;
    int readyPolls = 0;
    std::vector<float> bannerRect;
    std::map<AdsType, ErrorCallback> bannerErrors;
    ReadyCallback interstitialReady;
};

TEST(AdsPlacementsTest, TheMobileServiceRunsInTestModeExactlyInADebugBuild)
{
    for (const bool debugBuild : {true, false})
    {
        // Both objects are new in each pass, so calls from the debug pass cannot leak into the
        // release pass.
        FakeAdServices service;
        AdsTestWorld ads(debugBuild);
        ads.Build(
            [&](Runtime::GameObject&)
            {
                ads.unityManager->googleGameId = "3471120";
                ads.unityManager->mobileAdsService = &service;
            });
        ads.test.Frames(1);
        // Comparing the whole list also proves that Initialize came exactly once and that no other
        // recorded call was made.
        EXPECT_EQ(service.calls, std::vector<std::string>{debugBuild ? "Initialize 3471120 test"
                                                                     : "Initialize 3471120 live"});
    }
}

TEST(AdsPlacementsTest, TheMobileBannerIsPolledEveryHalfSecondAndShownOnceItsPlacementIsReady)
{
    FakeAdServices service;
    AdsTestWorld ads(false, 0.1);
    AdsUnityBannerBehaviour* banner = nullptr;
    ads.Build(
        [&](Runtime::GameObject& _ads)
        {
            banner = &_ads.AddComponent<AdsUnityBannerBehaviour>();
            banner->mobileAdsService = &service;
        });
    ads.test.Frames(21); // two seconds after Init
    EXPECT_TRUE(ads.test.log.Contains(Runtime::LogLevel::Info,
                                      "AdsUnityBannerBehaviour.Init - Unity Ad Banner created."));
    // Two seconds at one poll per half second give 4 polls; a fifth is allowed for one falling on
    // the edge of the span.
    EXPECT_GE(service.readyPolls, 4);
    EXPECT_LE(service.readyPolls, 5);
    EXPECT_FALSE(service.Called("Show Banner_Main"));

    // The test sets no placement id on the banner, so this is the one the component uses by
    // default.
    service.ready.insert("Banner_Main");
    // Six frames are 0.6 s, longer than the poll interval, so a poll falls within them and sees
    // the placement ready.
    ads.test.Frames(6);
    EXPECT_TRUE(service.Called("SetPosition"));
    EXPECT_TRUE(service.Called("Show Banner_Main"));
    EXPECT_FALSE(banner->IsWaitingForPlacement());
}

TEST(AdsPlacementsTest, AHiddenMobileBannerStaysHiddenWhenItsPlacementTurnsReadyAndComesBackWhenShown)
{
    FakeAdServices service;
    AdsTestWorld ads(false);
    ads.Build([&](Runtime::GameObject& _ads)
              { _ads.AddComponent<AdsUnityBannerBehaviour>().mobileAdsService = &service; });
    ads.test.Frames(2);
    ads.RaiseVisibility(false);
    EXPECT_TRUE(service.Called("Hide"));
    service.ready.insert("Banner_Main");
    // One second spans two poll intervals, time enough for a banner that ignored the hide to show
    // itself.
    ads.test.Frames(10);
    EXPECT_FALSE(service.Called("Show Banner_Main"));

    ads.RaiseVisibility(true);
    // With the two frames inside RaiseVisibility this makes 0.3 s, less than one poll interval.
    ads.test.Frames(1);
    EXPECT_TRUE(service.Called("Show Banner_Main"));
}

TEST(AdsPlacementsTest, TheWindowsPlacementsUseTheServicesTestIdsInADebugBuildAndTheirOwnOtherwise)
{
    for (const bool debugBuild : {true, false})
    {
        FakeAdServices service;
        AdsTestWorld ads(debugBuild);
        ads.Build(
            [&](Runtime::GameObject& _ads)
            {
                auto& banner = _ads.AddComponent<MicrosoftAdsBannerBehaviour>();
                banner.appId = "own-app";
                banner.adUnitId = "own-unit";
                banner.nativeAdsService = &service;
                auto& interstitial = _ads.AddComponent<MicrosoftAdsInterstitialBehaviour>();
                interstitial.appId = "own-app";
                interstitial.adUnitId = "own-unit";
                interstitial.nativeAdsService = &service;
                // AdDuplex has no test ids: it keeps its own in every build.
                auto& adDuplex = _ads.AddComponent<AdDuplexAdsBannerBehaviour>();
                adDuplex.appId = "duplex-app";
                adDuplex.adUnitId = "duplex-unit";
                adDuplex.nativeAdsService = &service;
            });
        ads.test.Frames(2);
        // The expected text follows the fake's record: kind, app id, ad unit id. In a debug build
        // the service's test app id and the unit id "test" replace the ids set above; otherwise
        // those pass through unchanged.
        const std::string banner =
            debugBuild ? std::string("Microsoft banner ") + MicrosoftAdsTestIds::BannerAppId + " test"
                       : "Microsoft banner own-app own-unit";
        const std::string interstitial =
            debugBuild ? std::string("interstitial ") + MicrosoftAdsTestIds::InterstitialVideoAppId + " test"
                       : "interstitial own-app own-unit";
        EXPECT_TRUE(service.Called(banner)) << banner;
        EXPECT_TRUE(service.Called(interstitial)) << interstitial;
        EXPECT_TRUE(service.Called("AdDuplex banner duplex-app duplex-unit"));
        EXPECT_TRUE(ads.test.log.Contains(Runtime::LogLevel::Info,
                                          "MicrosoftAdsBannerBehaviour.Init - Microsoft Ad Banner created."));
        EXPECT_TRUE(ads.test.log.Contains(Runtime::LogLevel::Info,
                                          "AdDuplexAdsBannerBehaviour.Init - Ad Duplex Ad Banner created."));
        EXPECT_TRUE(ads.test.log.Contains(
            Runtime::LogLevel::Info,
            "MicrosoftAdsInterstitialBehaviour.Init - Microsoft Ad Interstitial Video Ad created."));
    }
}

// A placeholder of 300 x 50 canvas units, 100 left of and 200 below the screen's centre.
Runtime::GameObject& PlaceHolder(Runtime::World& _world)
{
    auto& canvas = _world.CreateGameObject("Canvas");
    canvas.AddComponent<Runtime::Canvas>();
    auto& placeHolder = canvas.CreateChild("PlaceHolder");
    // Offsets count from the centre with y pointing up. In a 1280 x 720 viewport the centre is
    // (640, 360), so the rectangle's middle lies at x = 540 and, counted downwards, y = 560.
    // Taking off half its size, 150 and 25, gives a top left corner of (390, 535).
    placeHolder.AddComponent<Runtime::RectTransform>().Place({0.5f, 0.5f}, {-100, -200}, {300, 50});
    return placeHolder;
}

TEST(AdsPlacementsTest, AVisibilityRaiseWithFalseHidesEveryBannerAndPlaceholderAndShowsNoInterstitial)
{
    FakeAdServices service;
    AdsTestWorld ads(false);
    // The expected banner position is derived from this size, so it is set before the scene is
    // built.
    ads.test.world.ViewportSize() = {1280, 720};
    Runtime::GameObject* placeHolder = nullptr;
    ads.Build(
        [&](Runtime::GameObject& _ads)
        {
            placeHolder = &PlaceHolder(ads.test.world);
            auto& banner = _ads.AddComponent<MicrosoftAdsBannerBehaviour>();
            banner.adPlaceHolder = placeHolder;
            banner.nativeAdsService = &service;
            _ads.AddComponent<AdDuplexAdsBannerBehaviour>().nativeAdsService = &service;
            _ads.AddComponent<MicrosoftAdsInterstitialBehaviour>().nativeAdsService = &service;
            _ads.AddComponent<AdsUnityBannerBehaviour>().mobileAdsService = &service;
        });
    ads.test.Frames(2);
    // The banner goes where its placeholder is, in screen pixels from the top left.
    EXPECT_EQ(service.bannerRect, (std::vector<float>{640 - 100 - 150, 360 + 200 - 25, 300, 50}));

    ads.RaiseVisibility(false);
    EXPECT_FALSE(placeHolder->ActiveSelf());
    EXPECT_TRUE(service.Called("Microsoft banner hidden"));
    EXPECT_TRUE(service.Called("AdDuplex banner hidden"));
    EXPECT_TRUE(service.Called("Hide"));
    // The service reports the ad ready while ads are hidden, and the placement must hold it back.
    service.interstitialReady(AdsType::Microsoft);
    EXPECT_FALSE(service.Called("show interstitial"));

    // No second ready answer is given, so the interstitial shown now is the one that became ready
    // while hidden.
    ads.RaiseVisibility(true);
    EXPECT_TRUE(placeHolder->ActiveSelf());
    EXPECT_TRUE(service.Called("Microsoft banner shown"));
    EXPECT_TRUE(service.Called("show interstitial"));
}

TEST(AdsPlacementsTest, AHideRaisedBeforeTheInitHandshakeHoldsFromInitOn)
{
    FakeAdServices service;
    AdsTestWorld ads(false);
    ads.Build(
        [&](Runtime::GameObject& _ads)
        {
            _ads.AddComponent<MicrosoftAdsBannerBehaviour>().nativeAdsService = &service;
            _ads.AddComponent<MicrosoftAdsInterstitialBehaviour>().nativeAdsService = &service;
        });
    // As the online manager does at its first frame, which may come before the hub's.
    ads.microsoftManager->ChangeAllAdVisibility(false);
    // These are the scene's first frames, so the hide above came before Init. Both placements must
    // start from it: the banner is hidden, and an interstitial that turns ready later is not
    // shown.
    ads.test.Frames(3);
    EXPECT_TRUE(service.Called("Microsoft banner hidden"));
    service.interstitialReady(AdsType::Microsoft);
    EXPECT_FALSE(service.Called("show interstitial"));
}

TEST(AdsPlacementsTest, AnErrorFromTheAdDuplexBannerIsLoggedByBothManagersWithItsTypeName)
{
    FakeAdServices service;
    AdsTestWorld ads(false);
    ads.Build([&](Runtime::GameObject& _ads)
              { _ads.AddComponent<AdDuplexAdsBannerBehaviour>().nativeAdsService = &service; });
    ads.test.Frames(2);
    // Drops what start-up logged, so that the count below sees only warnings that follow the
    // error.
    ads.test.log.Clear();
    // If no callback was registered for this kind, at throws and the test fails here.
    service.bannerErrors.at(AdsType::AdDuplex)(AdsType::AdDuplex, "no fill");
    ads.test.Frames(2);
    // One warning comes from each manager, as a single placement's error reaches both.
    EXPECT_EQ(ads.test.log.Count(Runtime::LogLevel::Warning), 2u);
    EXPECT_TRUE(ads.test.log.Contains(Runtime::LogLevel::Warning,
                                      "AdsUnityManager.HandleAdError - A Unity Add Error occured. Add Type: "
                                      "AdDuplex. Error Message: no fill"));
    EXPECT_TRUE(ads.test.log.Contains(
        Runtime::LogLevel::Warning, "MicrosoftAdsManager.HandleAdError - A Microsoft Add Error occured. Add "
                                    "Type: AdDuplex. Error Message: no fill"));
}

} // namespace
} // namespace Quorvel::Core::Tests
