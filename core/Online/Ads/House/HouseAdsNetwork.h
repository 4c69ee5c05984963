#pragma once

#include "core/Online/Ads/House/HouseAdsCatalogue.h"
#include "core/Online/Ads/IMobileAdsService.h"
#include "core/Online/Ads/INativeAdsService.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneEventArgs.h"
#include "runtime/ui/Rect.h"

#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Quorvel::Core::Online
{

// The ad network that ships with the game: house advertisements for the game's own modes, from a
// catalogue in the game's data, behind both service interfaces. A placement is ready a short load
// after it was asked for; banners and the interstitial are drawn by the engine on the "Menu" sorting
// layer, above every panel but the pause menu. The interstitial's close button appears after a few
// seconds. Test requests (the mobile test mode, the Windows test application ids) show the first
// creative marked "Test ad". A missing or malformed catalogue, a placement it does not list and a
// creative that cannot be drawn are errors: the Windows services report them through their error
// callbacks at the next frame, the mobile service raises them as Unity errors on AdsCommonController;
// the advertisement is not shown. The drawn views belong to the scene they were made in; every
// service starts afresh when that scene unloads.
class HouseAdsNetwork : public Runtime::Component, public IMobileAdsService, public INativeAdsService
{
public:
    static constexpr const char* TestAdMark = "Test ad";
    static constexpr const char* CloseText = "Close";
    // Canvas units.
    static constexpr float MobileBannerWidth = 640;
    static constexpr float MobileBannerHeight = 80;

    std::filesystem::path cataloguePath;
    double placementLoadSeconds = 1.5;
    double closeButtonDelaySeconds = 3.0;

    HouseAdsNetwork();

    // IMobileAdsService
    void Initialize(const std::string& _gameId, bool _testMode) override;
    bool IsReady(const std::string& _placementId) override;
    void SetPosition(BannerPosition _position) override;
    void Show(const std::string& _placementId) override;
    void Hide() override;

    // INativeAdsService
    void InitializeBanner(AdsType _kind, const std::string& _appId, const std::string& _adUnitId) override;
    void CreateBanner(AdsType _kind, float _left, float _top, float _width, float _height) override;
    void SetBannerVisibility(AdsType _kind, bool _visible) override;
    void BannerErrorCallback(AdsType _kind, ErrorCallback _callback) override;
    void InitializeInterstitial(AdsType _kind, const std::string& _appId,
                                const std::string& _adUnitId) override;
    void RequestInterstitial(AdsType _kind, InterstitialKind _interstitialKind) override;
    void ShowInterstitial(AdsType _kind) override;
    void InterstitialErrorCallback(AdsType _kind, ErrorCallback _callback) override;
    void InterstitialReadyCallback(AdsType _kind, ReadyCallback _callback) override;

    // What is on the screen now (null when nothing is), for tests and screenshots.
    Runtime::GameObject* MobileBannerView() const { return mobile.view.Get(); }
    Runtime::GameObject* BannerView(AdsType _kind) const;
    Runtime::GameObject* InterstitialView(AdsType _kind) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    struct MobileService
    {
        bool initialised = false;
        bool testAds = false;
        double readyAt = Never;
        BannerPosition position = BannerPosition::BottomCenter;
        std::string reportedPlacement;
        Runtime::Ref<Runtime::GameObject> view;
    };
    struct NativeBanner
    {
        std::string placement;
        bool testAds = false;
        bool failed = false;
        bool created = false;
        bool visible = true;
        double readyAt = Never;
        Runtime::Rect screenRect;
        ErrorCallback onError;
        Runtime::Ref<Runtime::GameObject> view;
    };
    struct NativeInterstitial
    {
        std::string placement;
        bool testAds = false;
        bool failed = false;
        bool requested = false;
        bool readyReported = false;
        double readyAt = Never;
        double shownAt = Never;
        ErrorCallback onError;
        ReadyCallback onReady;
        Runtime::Ref<Runtime::GameObject> view;
        Runtime::Ref<Runtime::GameObject> closeButton;
    };
    struct NativeService
    {
        NativeBanner banner;
        NativeInterstitial interstitial;
    };
    struct PendingError
    {
        ErrorCallback* callback;
        AdsType kind;
        std::string text;
    };

    double Now() const;
    NativeService& Native(AdsType _kind);
    // The catalogue, loaded at the first request; null with _error set when it cannot be used.
    const HouseAdsCatalogue* Catalogue(std::string& _error);
    // The creative a placement shows; null with _error set when there is none to show.
    const HouseAdCreative* Creative(const std::string& _placement, bool _testAds, std::string& _error);
    void ReportMobileError(std::string _text);
    // The drawn advertisement; null with _error set when its creative cannot be drawn. _rect is in canvas
    // units, or in screen pixels (the Windows services' rectangles) when _inPixels.
    Runtime::GameObject* DrawBanner(const HouseAdCreative& _creative, bool _testAd, Runtime::Rect _rect,
                                    Runtime::Vector2 _anchor, bool _inPixels, std::string& _error);
    Runtime::GameObject* DrawInterstitial(const HouseAdCreative& _creative, bool _testAd,
                                          Runtime::Ref<Runtime::GameObject>& _closeButton,
                                          std::string& _error);
    void UpdateNativeBanner(AdsType _kind, NativeBanner& _banner);
    void UpdateInterstitial(AdsType _kind, NativeInterstitial& _interstitial);
    void HandleSceneUnloaded(Runtime::EventSender _sender, Runtime::SceneUnloadedEventArgs& _args);

    std::optional<std::variant<HouseAdsCatalogue, std::string>> catalogue;
    MobileService mobile;
    // By service kind: AdDuplex, Microsoft.
    std::array<NativeService, 2> native;
    // Errors reach their callbacks at the next frame, never inside the call that found them.
    std::vector<PendingError> pendingErrors;
    Runtime::EventCallback<Runtime::SceneUnloadedEventArgs> sceneUnloadedHandler;
    bool subscribed = false;
};

} // namespace Quorvel::Core::Online
