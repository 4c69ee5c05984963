#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Online/Ads/AdsCommonChangeAllAdsVisibilityEventArgs.h"
#include "core/Online/Ads/IMobileAdsService.h"
#include "runtime/events/EventHandler.h"
#include "runtime/loop/Routine.h"
#include "runtime/loop/RoutineId.h"

#include <string>

namespace Quorvel::Core::Online
{

// A banner of the mobile ads service: shown at bannerPosition once its placement is ready, polled
// every half second for as long as it takes.
class AdsUnityBannerBehaviour : public Engine::BehaviourBase
{
public:
    static constexpr double ReadyPollSeconds = 0.5;

    std::string placementId = "Banner_Main";
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    // The service this game ships with; set in the scene.
    IMobileAdsService* mobileAdsService = nullptr;
    Runtime::EventHandler<AdsCommonChangeAllAdsVisibilityEventArgs>* adsVisibilityEventHandlerToken = nullptr;

    void Init() override;
    bool IsWaitingForPlacement() const { return static_cast<bool>(showWhenReadyRoutine); }

protected:
    void Awake() override;

private:
    void HandleChangeAdVisibility(Runtime::EventSender _sender,
                                  AdsCommonChangeAllAdsVisibilityEventArgs& _args);
    void StartShowWhenReady();
    Runtime::Routine ShowWhenReady();

    Runtime::RoutineId showWhenReadyRoutine;
    // A hide that arrives before Init holds until the next show.
    bool visible = true;
    bool initialised = false;
};

} // namespace Quorvel::Core::Online
