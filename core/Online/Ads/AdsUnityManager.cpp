/*
 * Starts the mobile ads service with its game id and writes the advertising errors it is handed to
 * the log as warnings.
 */
#include "core/Online/Ads/AdsUnityManager.h"

#include "core/System/Logging/Logging.h"
#include "core/System/Platform/SystemManager.h"

#include <fmt/format.h>

namespace Quorvel::Core::Online
{

void AdsUnityManager::Start()
{
    const auto* system = CoreSystem::SystemManager::Instance();
    // Test mode needs a SystemManager that reports a debug build; with no SystemManager the flag
    // is false.
    if (mobileAdsService != nullptr)
        mobileAdsService->Initialize(googleGameId, system != nullptr && system->IsDebugBuild());
}

void AdsUnityManager::HandleAdError(Runtime::EventSender, AdsCommonErrorEventArgs& _args)
{
    CoreSystem::Logging::Live()->Log(
        CoreSystem::Logging::LogType::Warn,
        fmt::format("{0}.HandleAdError - A Unity Add Error occured. Add Type: {1}. Error Message: {2}",
                    ClassName(), AdsTypeName(_args.AdType()), _args.ErrorMessage()),
        "HandleAdError");
}

} // namespace Quorvel::Core::Online
