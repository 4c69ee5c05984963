/*
 * Finds the label inside the error message object when the singleton wakes, and logs a warning
 * with the ad type and the service's text for each advertising error it handles.
 */
#include "core/Online/Ads/Microsoft/MicrosoftAdsManager.h"

#include "core/System/Logging/Logging.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/TextLabel.h"

#include <fmt/format.h>

namespace Quorvel::Core::Online
{

void MicrosoftAdsManager::OnSingletonAwake()
{
    // With no errorMessage set, errorMessageText keeps the value it already has.
    if (auto* message = errorMessage.Get())
        errorMessageText = message->GetComponentInChildren<Runtime::TextLabel>(true);
    AdsServiceManager::OnSingletonAwake();
}

void MicrosoftAdsManager::HandleAdError(Runtime::EventSender, AdsCommonErrorEventArgs& _args)
{
    CoreSystem::Logging::Live()->Log(
        CoreSystem::Logging::LogType::Warn,
        fmt::format("{0}.HandleAdError - A Microsoft Add Error occured. Add Type: {1}. Error Message: {2}",
                    ClassName(), AdsTypeName(_args.AdType()), _args.ErrorMessage()),
        "HandleAdError");
}

void MicrosoftAdsManager::RemapReferences(const Runtime::ReferenceRemap& _remap)
{
    _remap(errorMessage);
    _remap(errorMessageText);
}

} // namespace Quorvel::Core::Online
