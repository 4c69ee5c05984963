/*
 * Plays an ad network inside the game: the service calls record what was asked for, and Update
 * turns that into views and callbacks as time passes. Creative picks what to show, and DrawBanner
 * or DrawInterstitial builds it on a canvas of its own. The mobile banner is drawn inside Show, a
 * Windows banner by Update, and an interstitial by ShowInterstitial after its ready report. A
 * Windows service must be initialised before its banner is created or its interstitial requested,
 * because initialising resets that record. Unloading a scene drops the views, the Windows services
 * and the undelivered errors.
 */
#include "core/Online/Ads/House/HouseAdsNetwork.h"

#include "core/Online/Ads/AdsCommonController.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsBehaviourBase.h"
#include "runtime/object/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Quorvel::Core::Online
{
namespace
{

// Above the result panels (1), below the pause menu (2); among equals the later canvas draws on top.
constexpr int AdsSortingOrder = 1;

// Anchors run from 0 at the left and bottom to 1 at the right and top, so the top right corner is
// {1, 1}. DrawBanner hands the same point to Place twice, which puts the banner's own corner on
// the matching corner of the canvas.
Runtime::Vector2 AnchorOf(BannerPosition _position)
{
    switch (_position)
    {
    case BannerPosition::TopLeft:
        return {0, 1};
    case BannerPosition::TopCenter:
        return {0.5f, 1};
    case BannerPosition::TopRight:
        return {1, 1};
    case BannerPosition::BottomLeft:
        return {0, 0};
    case BannerPosition::BottomCenter:
        return {0.5f, 0};
    case BannerPosition::BottomRight:
        return {1, 0};
    case BannerPosition::Center:
        break;
    }
    return {0.5f, 0.5f};
}

// Scaled with the screen like the game's own canvases; _scale is its canvas units per pixel.
Runtime::Canvas& AdsCanvas(Runtime::World& _world, const char* _name, float& _scale)
{
    auto& object = _world.CreateGameObject(_name);
    auto& canvas = object.AddComponent<Runtime::Canvas>();
    canvas.SortingLayerName("Menu");
    canvas.SortingOrder(AdsSortingOrder);
    _scale = object.AddComponent<Runtime::CanvasScaler>().ScaleFor(_world.ViewportSize());
    return canvas;
}

Runtime::TextLabel& AddLabel(Runtime::GameObject& _parent, const std::string& _text, Runtime::Vector2 _anchor,
                             Runtime::Vector2 _position, Runtime::Vector2 _size, float _fontSize,
                             Runtime::Color _color, Runtime::TextAnchor _alignment)
{
    auto& object = _parent.CreateChild("Label");
    object.AddComponent<Runtime::RectTransform>().Place(_anchor, _position, _size, _anchor);
    auto& label = object.AddComponent<Runtime::TextLabel>();
    label.Text(_text);
    label.FontSize(_fontSize);
    label.Color(_color);
    label.Alignment(_alignment);
    // Labels let presses through, so the image behind them, which is the button's target, receives
    // them.
    label.RaycastTarget(false);
    return label;
}

Runtime::Image& AddPanel(Runtime::GameObject& _object, Runtime::Color _color)
{
    auto& image = _object.AddComponent<Runtime::Image>();
    image.Color(_color);
    return image;
}

} // namespace

HouseAdsNetwork::HouseAdsNetwork()
    : sceneUnloadedHandler([this](Runtime::EventSender _sender, Runtime::SceneUnloadedEventArgs& _args)
                           { HandleSceneUnloaded(_sender, _args); })
{
    // Update delivers the errors, the delayed banners, the ready reports and the close button, so
    // none of these would happen without updates.
    ReceiveUpdates(true);
}

void HouseAdsNetwork::Awake()
{
    World().Scenes().SceneUnloadedEvent.Subscribe(sceneUnloadedHandler);
    subscribed = true;
}

void HouseAdsNetwork::OnDestroy()
{
    // Awake may not have run, and then there is no subscription to take back.
    if (subscribed)
        World().Scenes().SceneUnloadedEvent.Unsubscribe(sceneUnloadedHandler);
}

double HouseAdsNetwork::Now() const
{
    // Unscaled time keeps the load delays and the close button delay running while the game's time
    // scale is zero.
    return World().Time().UnscaledTime();
}

HouseAdsNetwork::NativeService& HouseAdsNetwork::Native(AdsType _kind)
{
    // The kind is used as an index into an array of two, so Vungle (2) and Unity (3) must be
    // turned away before the access.
    if (_kind != AdsType::AdDuplex && _kind != AdsType::Microsoft)
        throw std::invalid_argument(
            fmt::format("{0} is not a Windows advertising service", AdsTypeName(_kind)));
    return native[static_cast<std::size_t>(_kind)];
}

const HouseAdsCatalogue* HouseAdsNetwork::Catalogue(std::string& _error)
{
    // The outcome of the first load is kept, even when it is an error: a later call returns the
    // same error without reading the file again. The path therefore has to be set before the first
    // request.
    if (!catalogue)
        catalogue = HouseAdsCatalogue::Load(cataloguePath);
    if (const auto* error = std::get_if<std::string>(&*catalogue))
    {
        _error = *error;
        return nullptr;
    }
    return &std::get<HouseAdsCatalogue>(*catalogue);
}

const HouseAdCreative* HouseAdsNetwork::Creative(const std::string& _placement, bool _testAds,
                                                 std::string& _error)
{
    const auto* loaded = Catalogue(_error);
    if (loaded == nullptr)
        return nullptr;
    // A test request ignores its placement, so a placement id the catalogue does not list still
    // gets an advertisement in test mode.
    const auto* creative = _testAds ? loaded->TestCreative() : loaded->ForPlacement(_placement);
    if (creative == nullptr)
        _error = fmt::format("unknown placement '{0}'", _placement);
    return creative;
}

// --- the mobile service ---

void HouseAdsNetwork::Initialize(const std::string&, bool _testMode)
{
    mobile.initialised = true;
    mobile.testAds = _testMode;
    // With the default delay of 1.5 seconds, a call at 10.0 makes placements ready from 11.5 on.
    // The delay belongs to the service as a whole, not to one placement.
    mobile.readyAt = Now() + placementLoadSeconds;
}

bool HouseAdsNetwork::IsReady(const std::string& _placementId)
{
    if (!mobile.initialised)
        return false;
    std::string error;
    // The creative is looked up before the time is checked, so an unknown placement is reported at
    // the first poll and not after the load delay.
    if (Creative(_placementId, mobile.testAds, error) == nullptr)
    {
        // Polled every half second: one report per placement, not one per poll.
        if (mobile.reportedPlacement != _placementId)
        {
            mobile.reportedPlacement = _placementId;
            ReportMobileError(std::move(error));
        }
        return false;
    }
    return Now() >= mobile.readyAt;
}

void HouseAdsNetwork::SetPosition(BannerPosition _position)
{
    // Only stored here: Show reads it when it draws, and a banner that is already drawn does not
    // move.
    mobile.position = _position;
}

void HouseAdsNetwork::Show(const std::string& _placementId)
{
    // A banner that was drawn before is only switched on again, with the creative and position it
    // was drawn with; the placement passed now is not looked at.
    if (auto* view = mobile.view.Get())
    {
        view->SetActive(true);
        return;
    }
    std::string error;
    const auto* creative = Creative(_placementId, mobile.testAds, error);
    const Runtime::Vector2 anchor = AnchorOf(mobile.position);
    Runtime::GameObject* view =
        creative ? DrawBanner(*creative, mobile.testAds, {0, 0, MobileBannerWidth, MobileBannerHeight},
                              anchor, false, error)
                 : nullptr;
    if (view == nullptr)
    {
        // Both ways to a null view have filled the text: Creative when it finds nothing,
        // DrawBanner when the scene does not exist.
        ReportMobileError(std::move(error));
        return;
    }
    mobile.view = view;
}

void HouseAdsNetwork::Hide()
{
    // The view is kept, so the next Show can switch it on without drawing again.
    if (auto* view = mobile.view.Get())
        view->SetActive(false);
}

void HouseAdsNetwork::ReportMobileError(std::string _text)
{
    // The mobile error is raised at once, unlike the queued Windows errors. With no controller it
    // is dropped.
    if (auto* controller = AdsCommonController::Instance())
    {
        AdsCommonErrorEventArgs args(AdsType::Unity, std::move(_text));
        controller->AdsError(this, args);
    }
}

// --- the Windows services ---

void HouseAdsNetwork::InitializeBanner(AdsType _kind, const std::string& _appId, const std::string& _adUnitId)
{
    NativeBanner& banner = Native(_kind).banner;
    // A new banner, with the callback registered so far.
    ErrorCallback onError = std::move(banner.onError);
    // This also clears the created flag, the visibility and the rectangle, so CreateBanner and
    // SetBannerVisibility have to follow this call to have an effect.
    banner = NativeBanner{};
    banner.onError = std::move(onError);
    banner.placement = _adUnitId;
    banner.testAds = _appId == MicrosoftAdsTestIds::BannerAppId;
    banner.readyAt = Now() + placementLoadSeconds;
    std::string error;
    if (Creative(banner.placement, banner.testAds, error) == nullptr)
    {
        banner.failed = true;
        // The queue holds the address of the callback, not a copy. The record sits in a fixed
        // array and is only assigned to, so the address stays good, and a callback registered
        // before the next Update is the one that gets the error.
        pendingErrors.push_back({&banner.onError, _kind, std::move(error)});
    }
}

void HouseAdsNetwork::CreateBanner(AdsType _kind, float _left, float _top, float _width, float _height)
{
    NativeBanner& banner = Native(_kind).banner;
    // Nothing is drawn yet: UpdateNativeBanner waits for this flag and for the load time, which
    // stays at infinity until InitializeBanner has run.
    banner.created = true;
    banner.screenRect = {_left, _top, _width, _height};
}

void HouseAdsNetwork::SetBannerVisibility(AdsType _kind, bool _visible)
{
    NativeBanner& banner = Native(_kind).banner;
    // The flag is kept even without a view, so a banner hidden while it loads is drawn switched
    // off.
    banner.visible = _visible;
    if (auto* view = banner.view.Get())
        view->SetActive(_visible);
}

void HouseAdsNetwork::BannerErrorCallback(AdsType _kind, ErrorCallback _callback)
{
    Native(_kind).banner.onError = std::move(_callback);
}

void HouseAdsNetwork::InitializeInterstitial(AdsType _kind, const std::string& _appId,
                                             const std::string& _adUnitId)
{
    // As with the banner, the callbacks outlive the reset while everything else starts over,
    // including an earlier request.
    NativeInterstitial& interstitial = Native(_kind).interstitial;
    ErrorCallback onError = std::move(interstitial.onError);
    ReadyCallback onReady = std::move(interstitial.onReady);
    interstitial = NativeInterstitial{};
    interstitial.onError = std::move(onError);
    interstitial.onReady = std::move(onReady);
    interstitial.placement = _adUnitId;
    interstitial.testAds = _appId == MicrosoftAdsTestIds::InterstitialVideoAppId;
    std::string error;
    if (Creative(interstitial.placement, interstitial.testAds, error) == nullptr)
    {
        interstitial.failed = true;
        pendingErrors.push_back({&interstitial.onError, _kind, std::move(error)});
    }
}

void HouseAdsNetwork::RequestInterstitial(AdsType _kind, InterstitialKind)
{
    NativeInterstitial& interstitial = Native(_kind).interstitial;
    interstitial.requested = true;
    // Clearing the flag lets UpdateInterstitial call the ready callback once more, for this
    // request.
    interstitial.readyReported = false;
    interstitial.readyAt = Now() + placementLoadSeconds;
}

void HouseAdsNetwork::ShowInterstitial(AdsType _kind)
{
    NativeInterstitial& interstitial = Native(_kind).interstitial;
    // One show per request; before it has loaded, its ready callback is the moment to show it.
    if (interstitial.failed || !interstitial.requested || !interstitial.readyReported)
        return;
    // The request is used up before drawing, so a second call does nothing until
    // RequestInterstitial is called again. A drawing error does not set the failed flag, which
    // leaves a new request free to try again.
    interstitial.requested = false;
    std::string error;
    const auto* creative = Creative(interstitial.placement, interstitial.testAds, error);
    Runtime::GameObject* view =
        creative ? DrawInterstitial(*creative, interstitial.testAds, interstitial.closeButton, error)
                 : nullptr;
    if (view == nullptr)
    {
        pendingErrors.push_back({&interstitial.onError, _kind, std::move(error)});
        return;
    }
    interstitial.view = view;
    // The close button's delay counts from here; DrawInterstitial has already stored the button,
    // switched off.
    interstitial.shownAt = Now();
}

void HouseAdsNetwork::InterstitialErrorCallback(AdsType _kind, ErrorCallback _callback)
{
    Native(_kind).interstitial.onError = std::move(_callback);
}

void HouseAdsNetwork::InterstitialReadyCallback(AdsType _kind, ReadyCallback _callback)
{
    Native(_kind).interstitial.onReady = std::move(_callback);
}

Runtime::GameObject* HouseAdsNetwork::BannerView(AdsType _kind) const
{
    // Unlike Native, this reports a kind outside the array through the range check of at, as
    // std::out_of_range.
    return native.at(static_cast<std::size_t>(_kind)).banner.view.Get();
}

Runtime::GameObject* HouseAdsNetwork::InterstitialView(AdsType _kind) const
{
    return native.at(static_cast<std::size_t>(_kind)).interstitial.view.Get();
}

// --- the frame ---

void HouseAdsNetwork::Update()
{
    if (!pendingErrors.empty())
    {
        // A callback may ask for more; those wait for the next frame.
        std::vector<PendingError> due;
        // The swap empties the queue first, so a callback that causes a new error adds to the
        // member and does not disturb the loop over the local list. An error whose callback is
        // empty is dropped.
        due.swap(pendingErrors);
        for (auto& pending : due)
            if (*pending.callback)
                (*pending.callback)(pending.kind, pending.text);
    }
    for (std::size_t index = 0; index < native.size(); ++index)
    {
        // The array is ordered by the enumerator values, so index 0 is AdDuplex and index 1 is
        // Microsoft.
        const auto kind = static_cast<AdsType>(index);
        UpdateNativeBanner(kind, native[index].banner);
        UpdateInterstitial(kind, native[index].interstitial);
    }
}

void HouseAdsNetwork::UpdateNativeBanner(AdsType _kind, NativeBanner& _banner)
{
    // The view check makes this draw once, and the failed flag keeps a banner that could not be
    // drawn from being tried, and reported, every frame.
    if (!_banner.created || _banner.failed || _banner.view.Get() != nullptr || Now() < _banner.readyAt)
        return;
    std::string error;
    const auto* creative = Creative(_banner.placement, _banner.testAds, error);
    // Screen rectangles have their origin top left; the canvas's, bottom left.
    auto* view = creative ? DrawBanner(*creative, _banner.testAds,
                                       {_banner.screenRect.x, -_banner.screenRect.y, _banner.screenRect.width,
                                        _banner.screenRect.height},
                                       {0, 1}, true, error)
                          : nullptr;
    if (view == nullptr)
    {
        _banner.failed = true;
        // This frame's errors have already been delivered, so this one goes out with the next
        // Update.
        pendingErrors.push_back({&_banner.onError, _kind, std::move(error)});
        return;
    }
    _banner.view = view;
    // Applies a visibility that was set before there was a view.
    view->SetActive(_banner.visible);
}

void HouseAdsNetwork::UpdateInterstitial(AdsType _kind, NativeInterstitial& _interstitial)
{
    if (_interstitial.requested && !_interstitial.failed && !_interstitial.readyReported &&
        Now() >= _interstitial.readyAt)
    {
        // Set before the callback runs, because ShowInterstitial refuses to draw until it is set;
        // the callback can then show the interstitial directly. It also limits the report to one
        // per request.
        _interstitial.readyReported = true;
        if (_interstitial.onReady)
            _interstitial.onReady(_kind);
    }
    auto* close = _interstitial.closeButton.Get();
    // With the default delay of 3 seconds, an interstitial shown at 20.0 gets its button at the
    // first update from 23.0 on. After that the button is active and the test fails early.
    if (close != nullptr && !close->ActiveSelf() && Now() >= _interstitial.shownAt + closeButtonDelaySeconds)
        close->SetActive(true);
}

void HouseAdsNetwork::HandleSceneUnloaded(Runtime::EventSender, Runtime::SceneUnloadedEventArgs&)
{
    mobile.view = nullptr;
    // Forgetting the reported placement lets the next scene report the same unknown placement
    // again.
    mobile.reportedPlacement.clear();
    // Each scene's banner loads afresh, so no placement is ready at the very frame a scene starts.
    if (mobile.initialised)
        mobile.readyAt = Now() + placementLoadSeconds;
    // The callbacks go too, so whoever uses a Windows service in the next scene has to register
    // and initialise again. The mobile service keeps its initialised state, test mode and
    // position.
    for (auto& service : native)
        service = {};
    // These errors belong to requests that have just been reset.
    pendingErrors.clear();
}

// --- drawing ---

Runtime::GameObject* HouseAdsNetwork::DrawBanner(const HouseAdCreative& _creative, bool _testAd,
                                                 Runtime::Rect _rect, Runtime::Vector2 _anchor,
                                                 bool _inPixels, std::string& _error)
{
    // Checked before any object is created, so a failure leaves nothing behind in the scene.
    if (!World().Scenes().Registry().Contains(_creative.scene))
    {
        _error = fmt::format("creative '{0}' cannot be drawn: its scene '{1}' does not exist", _creative.id,
                             _creative.scene);
        return nullptr;
    }
    float scale = 1;
    auto& canvas = AdsCanvas(World(), "HouseAdBanner", scale);
    // Pixels are divided by the scale to get canvas units: at a scale of 2, a rectangle 600 pixels
    // wide and 100 high becomes 300 by 50.
    if (_inPixels)
        _rect = {_rect.x / scale, _rect.y / scale, _rect.width / scale, _rect.height / scale};
    auto& banner = canvas.Owner().CreateChild("Banner");
    banner.AddComponent<Runtime::RectTransform>().Place(_anchor, {_rect.x, _rect.y},
                                                        {_rect.width, _rect.height}, _anchor);
    auto& background = AddPanel(banner, _creative.background);
    auto& stripe = banner.CreateChild("Accent");
    stripe.AddComponent<Runtime::RectTransform>().Place({0, 0.5f}, {0, 0}, {10, _rect.height}, {0, 0.5f});
    AddPanel(stripe, _creative.accent).RaycastTarget(false);
    // Sizes follow the rectangle. For the mobile banner of 640 by 80 the text is 600 wide, the
    // title box is 40 high with a font of 25.6, and the line box is 32 high with a font of 17.6.
    const float textWidth = _rect.width - 40;
    AddLabel(banner, _creative.title, {0, 1}, {24, -6}, {textWidth, _rect.height * 0.5f},
             _rect.height * 0.32f, _creative.foreground, Runtime::TextAnchor::MiddleLeft);
    AddLabel(banner, _creative.line, {0, 0}, {24, 6}, {textWidth, _rect.height * 0.4f}, _rect.height * 0.22f,
             _creative.foreground, Runtime::TextAnchor::MiddleLeft);
    if (_testAd)
        AddLabel(banner, TestAdMark, {1, 1}, {-8, -4}, {120, 22}, 16, _creative.accent,
                 Runtime::TextAnchor::MiddleRight);
    auto& button = banner.AddComponent<Runtime::Button>();
    button.TargetGraphic(&background);
    // The scene name is copied into the handler, but the network itself is held by pointer, so it
    // has to outlive the banner.
    button.onClick.AddListener([this, scene = _creative.scene] { World().Scenes().LoadScene(scene); });
    return &canvas.Owner();
}

Runtime::GameObject* HouseAdsNetwork::DrawInterstitial(const HouseAdCreative& _creative, bool _testAd,
                                                       Runtime::Ref<Runtime::GameObject>& _closeButton,
                                                       std::string& _error)
{
    if (!World().Scenes().Registry().Contains(_creative.scene))
    {
        _error = fmt::format("creative '{0}' cannot be drawn: its scene '{1}' does not exist", _creative.id,
                             _creative.scene);
        return nullptr;
    }
    float scale = 1;
    auto& canvas = AdsCanvas(World(), "HouseAdInterstitial", scale);
    auto& panel = canvas.Owner().CreateChild("Interstitial");
    // Stretched over the whole canvas, so the panel covers the screen whatever its size.
    panel.AddComponent<Runtime::RectTransform>().Stretch();
    // Takes every press, so nothing under the advertisement reacts while it shows.
    AddPanel(panel, _creative.background);
    AddLabel(panel, _creative.title, {0.5f, 0.5f}, {0, 90}, {1100, 80}, 56, _creative.foreground,
             Runtime::TextAnchor::MiddleCenter);
    AddLabel(panel, _creative.line, {0.5f, 0.5f}, {0, 20}, {1100, 40}, 26, _creative.foreground,
             Runtime::TextAnchor::MiddleCenter);
    if (_testAd)
        AddLabel(panel, TestAdMark, {0, 1}, {24, -16}, {200, 30}, 20, _creative.accent,
                 Runtime::TextAnchor::MiddleLeft);

    auto& action = panel.CreateChild("Open");
    action.AddComponent<Runtime::RectTransform>().Place({0.5f, 0.5f}, {0, -70}, {320, 64});
    auto& actionImage = AddPanel(action, _creative.accent);
    // The label takes the background colour, because the button is filled with the accent.
    AddLabel(action, _creative.title, {0.5f, 0.5f}, {0, 0}, {320, 64}, 22, _creative.background,
             Runtime::TextAnchor::MiddleCenter);
    auto& actionButton = action.AddComponent<Runtime::Button>();
    actionButton.TargetGraphic(&actionImage);
    actionButton.onClick.AddListener([this, scene = _creative.scene] { World().Scenes().LoadScene(scene); });

    auto& close = panel.CreateChild(CloseText);
    close.AddComponent<Runtime::RectTransform>().Place({1, 1}, {-24, -16}, {140, 48}, {1, 1});
    auto& closeImage = AddPanel(close, _creative.foreground);
    AddLabel(close, CloseText, {0.5f, 0.5f}, {0, 0}, {140, 48}, 22, _creative.background,
             Runtime::TextAnchor::MiddleCenter);
    auto& closeButton = close.AddComponent<Runtime::Button>();
    closeButton.TargetGraphic(&closeImage);
    closeButton.onClick.AddListener(
        [root = Runtime::Ref<Runtime::GameObject>(&canvas.Owner())]
        {
            if (auto* view = root.Get())
                view->World().Destroy(*view);
        });
    // Switched off until UpdateInterstitial finds that the delay has passed; the reference handed
    // back through _closeButton is how it reaches the button.
    close.SetActive(false);
    _closeButton = &close;
    return &canvas.Owner();
}

} // namespace Quorvel::Core::Online
