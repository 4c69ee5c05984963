#pragma once

#include "core/Online/Ads/AdsCommonController.h"
#include "core/Online/Ads/AdsUnityManager.h"
#include "core/Online/Ads/INativeAdsService.h"
#include "core/Online/Ads/Microsoft/MicrosoftAdsManager.h"
#include "core/System/Platform/SystemManager.h"
#include "core/System/Platform/SystemPlatform.h"
#include "tests/core/CoreTestWorld.h"

#include <functional>

namespace Quorvel::Core::Tests
{

// A scene with the advertising hub and both managers, in a debug or a release build (as the system
// set-up reports it). Build the placements in the callback; it runs inside the same creation batch.
struct AdsTestWorld
{
    explicit AdsTestWorld(bool _debugBuild, double _step = 0.1) : test(_step)
    {
        CoreSystem::DeviceFacts device;
        device.isDebugBuild = _debugBuild;
        CoreSystem::SystemPlatform::Device(device);
    }
    ~AdsTestWorld() { CoreSystem::SystemPlatform::Device({}); }

    void Build(const std::function<void(Runtime::GameObject& _ads)>& _placements)
    {
        test.Build(
            [&]
            {
                EngineObjects engine(test.world);
                test.world.CreateGameObject("System").AddComponent<CoreSystem::SystemManager>();
                auto& ads = test.world.CreateGameObject("Ads");
                controller = &ads.AddComponent<Online::AdsCommonController>();
                controller->updateManager = engine.updateManager;
                auto& services = test.world.CreateGameObject("AdServices");
                unityManager = &services.AddComponent<Online::AdsUnityManager>();
                microsoftManager = &services.AddComponent<Online::MicrosoftAdsManager>();
                _placements(ads);
            });
    }

    void RaiseVisibility(bool _visible)
    {
        microsoftManager->ChangeAllAdVisibility(_visible);
        test.Frames(2);
    }

    CoreTestWorld test;
    Online::AdsCommonController* controller = nullptr;
    Online::AdsUnityManager* unityManager = nullptr;
    Online::MicrosoftAdsManager* microsoftManager = nullptr;
};

} // namespace Quorvel::Core::Tests
