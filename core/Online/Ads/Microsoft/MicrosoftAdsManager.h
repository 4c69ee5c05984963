#pragma once

#include "core/Online/Ads/AdsServiceManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"

namespace Runtime
{
class TextLabel;
}

namespace Quorvel::Core::Online
{

// The Windows-store advertising services for the run: logs every advertising error. The online
// manager hands it the game's showAds setting at its first frame. The header needs no user-interface
// code (the online manager, which is headless, includes it); the implementation does.
class MicrosoftAdsManager : public AdsServiceManager<MicrosoftAdsManager>
{
public:
    Runtime::Ref<Runtime::GameObject> errorMessage;
    Runtime::Ref<Runtime::TextLabel> errorMessageText;

protected:
    void OnSingletonAwake() override;
    void HandleAdError(Runtime::EventSender _sender, AdsCommonErrorEventArgs& _args) override;
    void RemapReferences(const Runtime::ReferenceRemap& _remap) override;
};

} // namespace Quorvel::Core::Online
