#pragma once

#include "core/Engine/Common/MVCBase/GameObjectSingleton.h"
#include "core/System/App/AppInfo.h"

#include <memory>

namespace Quorvel::Core::Engine
{

// Holds the scene's AppInfo asset.
class AppInfoManager : public GameObjectSingleton<AppInfoManager>
{
public:
    // Set by the scene builder; a scene without one reads the default version.
    std::shared_ptr<const Engine::AppInfo> appInfo = std::make_shared<Engine::AppInfo>();

    const Engine::AppInfo& AppInfo() const { return *appInfo; }
};

} // namespace Quorvel::Core::Engine
