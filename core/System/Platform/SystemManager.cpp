/*
 * Reads the facts held by SystemPlatform once, when the singleton awakes, and keeps the results
 * for later callers. The resolution part runs only when a SystemMetaData on the same object asks
 * for it; the platform class and debug flag are set either way. Without that request resolution
 * stays null, so callers of Resolution() must check for it.
 */
#include "core/System/Platform/SystemManager.h"

#include "core/System/Display/ResolutionPreset.h"
#include "core/System/Logging/Logging.h"
#include "core/System/Platform/DeviceClassification.h"
#include "core/System/Platform/SystemPlatform.h"
#include "runtime/object/ClassName.h"
#include "runtime/object/GameObject.h"

namespace Quorvel::Core::CoreSystem
{

void SystemManager::OnSingletonAwake()
{
    systemMetaData = GetComponent<SystemMetaData>();
    if (systemMetaData && systemMetaData->autoSetResolution)
    {
        // Must come before InitResolution, which picks the preset from this field; in the other
        // order the preset would follow the scene's configured value instead of the device.
        systemMetaData->DeviceGraphicSpecs = SetGraphicsSpecs();
        InitResolution();
        resolution->SetTargetFrameRate();
        resolution->SetResolution();
    }

    const auto& device = SystemPlatform::Device();
    generalPlatformType = DeviceClassification::PlatformType(device);
    if (auto* log = Logging::Instance())
    {
        log->Log("Current General Platform Type: {0}", ToString(generalPlatformType));
    }
    isDebugBuild = device.isDebugBuild;
}

GraphicsSpecs SystemManager::SetGraphicsSpecs()
{
    const auto specs = DeviceClassification::GraphicsClass(SystemPlatform::Device());
    if (auto* log = Logging::Instance())
    {
        log->Log("{0} : Graphics Specs set to: {1}", ClassName(), ToString(specs));
    }
    return specs;
}

void SystemManager::InitResolution()
{
    // Reads systemMetaData unchecked, so it may be called only after the null test in
    // OnSingletonAwake.
    resolution = MakeResolutionPreset(systemMetaData->DeviceGraphicSpecs, SystemPlatform::Screen());
    if (auto* log = Logging::Instance())
    {
        log->Log("{0} : Resolution set to: {1}", ClassName(), Runtime::ClassNameOf(*resolution));
    }
}

} // namespace Quorvel::Core::CoreSystem
