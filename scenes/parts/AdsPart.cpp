#include "core/Engine/GameState/GameStateController.h"
#include "core/Online/Ads/AdsCommonController.h"
#include "core/Online/Ads/AdsUnityBannerBehaviour.h"
#include "core/Online/Ads/AdsUnityManager.h"
#include "core/Online/Ads/House/HouseAdsNetwork.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsBannerBehaviour.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsInterstitialBehaviour.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsManager.h"
#include "core/Online/Common/OnlineManager.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "scenes/MenuKit.h"
#include "scenes/parts/SceneParts.h"

#include <cstdlib>

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

using namespace Core::Online;

// The house network's ids; a debug build uses the Windows service's test ids instead.
constexpr const char* HouseAppId = "7d1c5e42-2b8f-4c7a-9e0d-5a6b3c2f1e90";
constexpr const char* MenuBannerUnit = "tessik-menu-banner";
constexpr const char* BetweenRoundsUnit = "tessik-between-rounds";
constexpr const char* GoogleGameId = "3471120";
constexpr int GamesPerInterstitial = 3;
constexpr Runtime::Vector2 MenuBannerSize{728, 64};
constexpr float BottomMargin = 8;

// How many games have finished since the last interstitial; kept for the run with the ad services.
class AdsPacing : public Runtime::Component
{
public:
    int finishedGamesSinceInterstitial = 0;
};

// Applies the player's "Show advertisements" choice (OnlineManager's showAds) to the scene's
// placements. On a result panel the ads stay hidden while the round is played and show with the
// panel; the interstitial, when the scene has one, then counts as the pacing's show.
class AdsScenePolicyBehaviour : public Core::Engine::BehaviourBase
{
public:
    bool hiddenDuringRound = false;
    bool hasInterstitial = false;
    Runtime::Ref<AdsPacing> pacing;

    void Init() override
    {
        ChangeAllAdVisibility(!hiddenDuringRound && ShowAds());
        auto* gameState = Core::Engine::GameStateController::Instance();
        if (hiddenDuringRound && gameState != nullptr)
        {
            gameStateEndedEventHandlerToken = &DeferedEventQueueManagerRef().Subscribe(
                *gameState, gameState->GameStateEndedEvent,
                [this](Runtime::EventSender, Core::Engine::GameStateEndedEventArgs&) { HandleGameEnded(); });
        }
    }

protected:
    void Awake() override { AttachToController(AdsCommonController::Instance()); }

private:
    static bool ShowAds()
    {
        const auto* online = OnlineManager::Instance();
        return online == nullptr || online->showAds;
    }
    static void ChangeAllAdVisibility(bool _visible)
    {
        if (auto* manager = MicrosoftAdsManager::Instance())
            manager->ChangeAllAdVisibility(_visible);
    }
    void HandleGameEnded()
    {
        if (auto* counter = pacing.Get())
            counter->finishedGamesSinceInterstitial =
                hasInterstitial && ShowAds() ? 0 : counter->finishedGamesSinceInterstitial + 1;
        ChangeAllAdVisibility(ShowAds());
    }

    Runtime::EventHandler<Core::Engine::GameStateEndedEventArgs>* gameStateEndedEventHandlerToken = nullptr;
};

// Keeps a placeholder centred at the bottom of the screen with its anchor at the screen's centre, as
// the native banner's placement reads it; placed at the first frame, once the screen has its size.
class AdsPlaceHolderAtScreenBottom : public Runtime::Component
{
protected:
    void Start() override
    {
        auto* rect = GetComponent<Runtime::RectTransform>();
        auto* canvas = Owner().GetComponentInParent<Runtime::Canvas>();
        // In canvas units, at this screen's scale: the canvas scales with the window, so the screen's
        // pixels are not its units.
        Runtime::Canvas::ForceUpdateCanvases();
        rect->AnchoredPosition({0, -canvas->Size().y * 0.5f + BottomMargin + rect->SizeDelta().y * 0.5f});
    }
};

std::filesystem::path CataloguePath()
{
    // The environment points a run at another catalogue (a broken one, in a test).
    if (const char* path = std::getenv("TESSIK_HOUSE_ADS"); path != nullptr && *path != '\0')
        return path;
    return TESSIK_HOUSE_ADS_CATALOGUE;
}

// The ad services of the run, made by the first scene with advertisements.
struct AdServices
{
    HouseAdsNetwork& network;
    AdsPacing& pacing;
};

AdServices AddAdServices(Runtime::World& _world)
{
    if (auto* existing = AdsUnityManager::Instance())
        return {*existing->Owner().GetComponent<HouseAdsNetwork>(),
                *existing->Owner().GetComponent<AdsPacing>()};
    // The AdsUnityManager first: it makes the whole object persistent.
    auto& root = _world.CreateGameObject("AdServices");
    auto& unity = root.AddComponent<AdsUnityManager>();
    auto& network = root.AddComponent<HouseAdsNetwork>();
    network.cataloguePath = CataloguePath();
    unity.googleGameId = GoogleGameId;
    unity.mobileAdsService = &network;
    auto& errorMessage = root.CreateChild("AdsErrorMessage");
    errorMessage.AddComponent<Runtime::TextLabel>();
    errorMessage.SetActive(false);
    root.AddComponent<MicrosoftAdsManager>().errorMessage = &errorMessage;
    return {network, root.AddComponent<AdsPacing>()};
}

void AddMenuBanner(ComposedScene& _scene, Runtime::GameObject& _ads, HouseAdsNetwork& _network)
{
    auto& canvas = AddCanvas(_scene, "AdsPlaceHolder");
    auto& placeHolder = canvas.Owner().CreateChild("AdPlaceHolder");
    placeHolder.AddComponent<Runtime::RectTransform>().Place({0.5f, 0.5f}, {}, MenuBannerSize);
    placeHolder.AddComponent<AdsPlaceHolderAtScreenBottom>();
    placeHolder.AddComponent<Runtime::Image>().Color({1, 1, 1, 0.06f});
    MenuKit::Label(placeHolder, "Advertisement", 0, 0, MenuBannerSize.x, MenuBannerSize.y, 18)
        .Color(MenuKit::Muted);
    auto& banner = _ads.AddComponent<MicrosoftAdsBannerBehaviour>();
    banner.appId = HouseAppId;
    banner.adUnitId = MenuBannerUnit;
    banner.adPlaceHolder = &placeHolder;
    banner.nativeAdsService = &_network;
}

} // namespace

void AddAds(ComposedScene& _scene, AdsPlacement _placement)
{
    // The scene's hub first: the managers subscribe to it at their creation.
    auto& ads = _scene.root.CreateChild("Ads");
    _scene.AddRegistered<AdsCommonController>(ads);
    const AdServices services = AddAdServices(_scene.world);

    if (_placement == AdsPlacement::MainMenu)
        AddMenuBanner(_scene, ads, services.network);
    auto& policy = ads.AddComponent<AdsScenePolicyBehaviour>();
    if (_placement != AdsPlacement::MainMenu)
    {
        auto& banner = ads.AddComponent<AdsUnityBannerBehaviour>();
        banner.bannerPosition = BannerPosition::BottomCenter;
        banner.mobileAdsService = &services.network;
        policy.hiddenDuringRound = true;
        policy.pacing = &services.pacing;
        // This round's end would be the third finished game since the last interstitial.
        if (_placement == AdsPlacement::ResultPanel &&
            services.pacing.finishedGamesSinceInterstitial >= GamesPerInterstitial - 1)
        {
            auto& interstitial = ads.AddComponent<MicrosoftAdsInterstitialBehaviour>();
            interstitial.appId = HouseAppId;
            interstitial.adUnitId = BetweenRoundsUnit;
            interstitial.nativeAdsService = &services.network;
            policy.hasInterstitial = true;
        }
    }
}

} // namespace Quorvel::Game::Tessik::Scenes
