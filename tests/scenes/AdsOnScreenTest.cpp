/*
 * Loads real scenes, runs them frame by frame into an off-screen picture and checks the house
 * advertisements both by sampled pixels and by the network's view objects. The fixture ties the
 * world's viewport and the frame loop to one screen, and its banner helpers turn canvas units into
 * pixels of that screen, so the same checks work at different sizes. Placements load some time
 * after the scene does, so tests wait for a view before expecting it, and let frames pass before
 * claiming that none appears.
 */
#include "core/Online/Ads/AdsUnityManager.h"
#include "core/Online/Ads/House/HouseAdsNetwork.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "runtime/log/LogCapture.h"
#include "runtime/render/DisplaySettings.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "tests/scenes/OfflineGameFixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using Core::Online::AdsType;
using Core::Online::HouseAdsNetwork;

// The house advertisements as the player meets them, drawn off-screen at a size of the test's choosing
// and sampled where they must (and must not) show.
class AdsOnScreenTest : public OfflineGameFixture
{
protected:
    explicit AdsOnScreenTest(int _width = 1280, int _height = 720)
        : screen(Runtime::ScreenMode::OffScreen, Settings(_width, _height))
    {
        // The world must lay out for the same size as the picture, or the sampled points would
        // miss the banner.
        world.ViewportSize() = {screen.Width(), screen.Height()};
        loop.SetPresenter(&presenter);
    }

    // Static, because the constructor calls it while the members are still being initialised.
    static Runtime::DisplaySettings Settings(int _width, int _height)
    {
        Runtime::DisplaySettings settings;
        settings.width = _width;
        settings.height = _height;
        return settings;
    }
    // The network sits on the same object as the ads manager. The result is dereferenced
    // unchecked, so a scene that holds the manager must be loaded first.
    static HouseAdsNetwork& Network()
    {
        return *Core::Online::AdsUnityManager::Instance()->Owner().GetComponent<HouseAdsNetwork>();
    }
    static bool Near(SDL_Color _pixel, int _r, int _g, int _b)
    {
        // Channels are widened to int before subtracting, so differences may be negative. A
        // channel of 0x1d (29) accepts 22 to 36.
        return std::abs(_pixel.r - _r) < 8 && std::abs(_pixel.g - _g) < 8 && std::abs(_pixel.b - _b) < 8;
    }
    void Save(const std::string& _name) const
    {
        screen.SaveScreenshot((std::filesystem::temp_directory_path() / _name).string());
    }
    // The main menu's banner: 728 x 64 canvas units, centred, 8 above the bottom edge; the game's canvases
    // are laid out for 720 lines (pixels from the top left).
    int Scaled(float _units) const
    {
        // At 1080 lines the factor is 1.5, so 64 units become 96 pixels; fractions are cut off.
        return static_cast<int>(_units * static_cast<float>(screen.Height()) / 720);
    }
    // Half of the 728 units lies left of the centre: 640 - 364 = 276 at 1280 x 720, and 960 - 546
    // = 414 at 1920 x 1080.
    int BannerLeft() const { return screen.Width() / 2 - Scaled(364); }
    // The top is 720 - 72 = 648, or 1080 - 108 = 972 on the larger screen.
    int BannerTop() const { return screen.Height() - Scaled(8 + 64); }
    // The "Play online with a friend" creative: its background, and the accent stripe at its left.
    bool MenuBannerBackground(int _x, int _y) const { return Near(screen.PixelAt(_x, _y), 0x1d, 0x35, 0x57); }
    bool MenuBannerStripe(int _x, int _y) const { return Near(screen.PixelAt(_x, _y), 0xe9, 0xc4, 0x6a); }
    bool MenuBannerShown() const
    {
        // One point on the stripe and two on the background near opposite corners, at (280, 680),
        // (292, 651) and (996, 708) for 1280 x 720, so a banner that is shifted or too small
        // fails.
        return MenuBannerStripe(BannerLeft() + Scaled(4), BannerTop() + Scaled(32)) &&
               MenuBannerBackground(BannerLeft() + Scaled(16), BannerTop() + Scaled(3)) &&
               MenuBannerBackground(BannerLeft() + Scaled(720), BannerTop() + Scaled(60));
    }
    bool WaitForMenuBanner()
    {
        return RunUntil([] { return Network().BannerView(AdsType::Microsoft) != nullptr; }, 300);
    }

    // The presenter is built from the screen, so the screen must stay declared before it.
    Runtime::Screen screen;
    Runtime::SdlPresenter presenter{screen};
};

class AdsOnScreenSizeTest : public AdsOnScreenTest, public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
    AdsOnScreenSizeTest() : AdsOnScreenTest(GetParam().first, GetParam().second) {}
};

TEST_P(AdsOnScreenSizeTest, TheMainMenusBannerCoversItsPlaceholderAtTheBottomCentre)
{
    Load("MainMenu");
    Frames(2);
    // Before the placement has loaded only the placeholder shows, where the banner will go.
    EXPECT_FALSE(MenuBannerShown());
    ASSERT_TRUE(WaitForMenuBanner());
    // The view exists now, but the picture shows it only after another frame is drawn.
    Frames(1);
    Save("tessik-ads-menu-" + std::to_string(screen.Width()) + "x" + std::to_string(screen.Height()) +
         ".png");
    EXPECT_TRUE(MenuBannerShown());
    // The 4 is in plain pixels, just outside the edge at either size.
    EXPECT_FALSE(MenuBannerBackground(BannerLeft() + Scaled(16), BannerTop() - 4))
        << "nothing above its top edge";
    EXPECT_FALSE(MenuBannerBackground(BannerLeft() - 4, BannerTop() + Scaled(32))) << "nothing left of it";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AdsOnScreenSizeTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}),
                         [](const auto& _info) {
                             return std::to_string(_info.param.first) + "x" +
                                    std::to_string(_info.param.second);
                         });

TEST_F(AdsOnScreenTest, ShowAdvertisementsOffHidesTheBannerAndItsPlaceholderAndIsStored)
{
    Load("MainMenu");
    ASSERT_TRUE(WaitForMenuBanner());
    Click("Options");
    Click<Runtime::Toggle>("Show advertisements");
    Frames(2);
    EXPECT_FALSE(Engine::PlayerPrefManager::ShowAds());
    // The banner had loaded before the toggle was clicked, so its view still exists and is merely
    // inactive.
    EXPECT_FALSE(Network().BannerView(AdsType::Microsoft)->ActiveSelf());
    EXPECT_FALSE(Shows("Advertisement")) << "the placeholder hides too";
    Click("Back");
    Frames(1);
    EXPECT_FALSE(MenuBannerShown());

    // The next scene keeps them hidden: the game's result panel shows no banner.
    Click("Play");
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "TwoPlayers3x3"; }, 300));
    WinTopRow("Green");
    // An absence proves something only after the banner has had time to come up.
    Frames(60);
    EXPECT_EQ(Network().MobileBannerView(), nullptr);
}

TEST_F(AdsOnScreenTest, TheResultPanelsBannerShowsOnlyOnceTheRoundIsOverAndTheInterstitialAfterEveryThirdGame)
{
    Load("TwoPlayers3x3");
    for (int game = 1; game <= 3; ++game)
    {
        SCOPED_TRACE(game);
        // Without this wait, a missing banner could just mean that its placement had not loaded
        // yet.
        Frames(200); // past the placement's load
        const auto* banner = Network().MobileBannerView();
        // No view at all and a view that is hidden both count as no banner.
        EXPECT_TRUE(banner == nullptr || !banner->ActiveInHierarchy())
            << "no banner while the round is played";
        WinTopRow("Green");
        ASSERT_TRUE(RunUntil([] { return Network().MobileBannerView() != nullptr; }, 120));
        EXPECT_TRUE(Network().MobileBannerView()->ActiveInHierarchy());
        Frames(5);
        if (game == 1)
            Save("tessik-ads-result-banner.png");
        // Checked in each game, so an interstitial that comes after the first or second fails too.
        EXPECT_EQ(Network().InterstitialView(AdsType::Microsoft) != nullptr, game == 3);
        if (game == 3)
        {
            Save("tessik-ads-third-game.png");
            break;
        }
        Click("Play Again");
        // The next pass plays moves at once, so the new round must have started.
        ASSERT_TRUE(RunUntil(
            [] {
                return Core::Engine::GameStateManager::Instance()->State() ==
                       Core::Engine::GameState::Started;
            },
            300));
    }
}

TEST_F(AdsOnScreenTest, WithABrokenCatalogueEachManagerLogsOneErrorAndTheMenuWorks)
{
    ::setenv("TESSIK_HOUSE_ADS", (prefsFolder / "missing.json").c_str(), 1);
    // Capturing starts before the scene loads, so errors logged during loading are counted.
    Runtime::LogCapture log;
    Load("MainMenu");
    Frames(200);
    ::unsetenv("TESSIK_HOUSE_ADS");
    int unity = 0;
    int microsoft = 0;
    for (const auto& entry : log.Entries())
    {
        // Each match adds 1. Only the beginning is compared, so the detail after the catalogue's
        // mention may vary.
        unity +=
            entry.message.starts_with("AdsUnityManager.HandleAdError - A Unity Add Error occured. Add Type: "
                                      "Microsoft. Error Message: house ads catalogue");
        microsoft +=
            entry.message.starts_with("MicrosoftAdsManager.HandleAdError - A Microsoft Add Error occured. "
                                      "Add Type: Microsoft. Error Message: house ads catalogue");
    }
    // Exactly one, although 200 frames have run: the error must not be repeated as time goes on.
    EXPECT_EQ(unity, 1);
    EXPECT_EQ(microsoft, 1);
    EXPECT_EQ(Network().BannerView(AdsType::Microsoft), nullptr);
    Click("Play");
    EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "TwoPlayers3x3"; }, 300));
}

} // namespace
} // namespace Quorvel::Game::Tessik::Scenes
