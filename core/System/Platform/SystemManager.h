#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "core/System/Display/IRes.h"
#include "core/System/Platform/GeneralPlatformType.h"
#include "core/System/Platform/SystemMetaData.h"
#include "runtime/object/Ref.h"

#include <memory>

namespace Quorvel::Core::CoreSystem
{

// Sets the device up at creation: the graphics class and its resolution preset (when the scene's
// SystemMetaData asks for it), the platform class and the development-build flag.
class SystemManager : public Engine::GameObjectSingleton<SystemManager>
{
public:
    CoreSystem::GeneralPlatformType GeneralPlatformType() const { return generalPlatformType; }
    bool IsDebugBuild() const { return isDebugBuild; }
    const IRes* Resolution() const { return resolution.get(); }

protected:
    void OnSingletonAwake() override;

private:
    CoreSystem::GraphicsSpecs SetGraphicsSpecs();
    void InitResolution();

    Runtime::Ref<SystemMetaData> systemMetaData;
    std::unique_ptr<IRes> resolution;
    CoreSystem::GeneralPlatformType generalPlatformType = CoreSystem::GeneralPlatformType::UnKnown;
    bool isDebugBuild = false;
};

} // namespace Quorvel::Core::CoreSystem
