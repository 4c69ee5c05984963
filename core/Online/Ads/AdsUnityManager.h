#pragma once

#include "core/Online/Ads/AdsServiceManager.h"
#include "core/Online/Ads/IMobileAdsService.h"

#include <string>

namespace Quorvel::Core::Online
{

// The mobile ads service for the run: initialised at its first frame (in test mode in a debug build);
// logs every advertising error.
class AdsUnityManager : public AdsServiceManager<AdsUnityManager>
{
public:
    std::string googleGameId;
    // The service this game ships with; set in the scene, lives for the run.
    IMobileAdsService* mobileAdsService = nullptr;

protected:
    void Start() override;
    void HandleAdError(Runtime::EventSender _sender, AdsCommonErrorEventArgs& _args) override;
};

} // namespace Quorvel::Core::Online
