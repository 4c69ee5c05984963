#pragma once

#include "core/Online/Ads/AdsType.h"

#include <functional>
#include <string>

namespace Quorvel::Core::Online
{

// What the game asks of the Windows native advertising services, and nothing more. Each service kind
// has one banner service and one interstitial service; their callbacks arrive on the main thread, at
// some frame after the call that caused them, never inside it.
class INativeAdsService
{
public:
    using ErrorCallback = std::function<void(AdsType, const std::string&)>;
    using ReadyCallback = std::function<void(AdsType)>;

    enum class InterstitialKind : std::uint8_t
    {
        Video,
    };

    virtual ~INativeAdsService() = default;

    virtual void InitializeBanner(AdsType _kind, const std::string& _appId, const std::string& _adUnitId) = 0;
    // In screen pixels, origin top left.
    virtual void CreateBanner(AdsType _kind, float _left, float _top, float _width, float _height) = 0;
    virtual void SetBannerVisibility(AdsType _kind, bool _visible) = 0;
    // A later callback replaces the earlier one; an empty one unregisters.
    virtual void BannerErrorCallback(AdsType _kind, ErrorCallback _callback) = 0;

    virtual void InitializeInterstitial(AdsType _kind, const std::string& _appId,
                                        const std::string& _adUnitId) = 0;
    virtual void RequestInterstitial(AdsType _kind, InterstitialKind _interstitialKind) = 0;
    virtual void ShowInterstitial(AdsType _kind) = 0;
    virtual void InterstitialErrorCallback(AdsType _kind, ErrorCallback _callback) = 0;
    virtual void InterstitialReadyCallback(AdsType _kind, ReadyCallback _callback) = 0;
};

} // namespace Quorvel::Core::Online
