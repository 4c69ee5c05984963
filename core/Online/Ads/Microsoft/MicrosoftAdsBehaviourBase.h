#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Online/Ads/AdsCommonChangeAllAdsVisibilityEventArgs.h"
#include "core/Online/Ads/INativeAdsService.h"
#include "runtime/events/EventHandler.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

#include <string>

namespace Quorvel::Core::Online
{

// The Windows service's published test application ids and ad unit, used in a debug build.
namespace MicrosoftAdsTestIds
{
inline constexpr const char* BannerAppId = "3f83fe91-d6be-434d-a0ae-7351c5a997f1";
inline constexpr const char* InterstitialVideoAppId = "d25517cb-12d4-4699-8bdc-52040c712cab";
inline constexpr const char* AdUnitId = "test";
} // namespace MicrosoftAdsTestIds

// One placement of the Windows native advertising services, initialised by the init handshake of
// AdsCommonController and shown or hidden by its visibility event.
class MicrosoftAdsBehaviourBase : public Engine::BehaviourBase
{
public:
    std::string appId;
    std::string adUnitId;
    // Its rectangle marks where the advertisement goes; shown and hidden with it.
    Runtime::Ref<Runtime::GameObject> adPlaceHolder;
    // The service this game ships with; set in the scene, lives for the run.
    INativeAdsService* nativeAdsService = nullptr;
    Runtime::EventHandler<AdsCommonChangeAllAdsVisibilityEventArgs>* adsVisibilityEventHandlerToken = nullptr;

    void Init() override {}

protected:
    void Awake() override;
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override;

    virtual void HandleChangeAdVisibility(Runtime::EventSender, AdsCommonChangeAllAdsVisibilityEventArgs&) {}
    // Replaces the ids with the service's test ids in a debug build.
    void UseTestIdsInDebugBuild(const char* _testAppId);
    // The error callback every placement registers: one AdsErrorEvent per reported error. The service
    // outlives the scene, so its callbacks hold the placement by a handle and do nothing once it is gone.
    INativeAdsService::ErrorCallback RaiseAdsErrorCallback();
    void ShowPlaceHolder(bool _visible);

    // The banner placements' two steps, for the service kind of each.
    void InitBanner(AdsType _kind);
    void ChangeBannerVisibility(AdsType _kind, bool _visible);

    // The latest visibility raised; one that arrives before Init holds from Init on.
    bool visible = true;
    bool initialised = false;
};

} // namespace Quorvel::Core::Online
