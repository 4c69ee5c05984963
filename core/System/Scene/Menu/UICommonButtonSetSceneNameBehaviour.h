#pragma once

#include "core/System/Platform/SystemMetaData.h"
#include "core/System/Scene/Menu/UIButtonBehaviour.h"

#include <string>

namespace Quorvel::Core::UI
{

// Chooses sceneName as the game scene; does nothing in a scene without SystemMetaData.
class UICommonButtonSetSceneNameBehaviour : public UIButtonBehaviour
{
public:
    std::string sceneName;

    void DoOnClick() override
    {
        if (auto* systemMetaData = CoreSystem::SystemMetaData::Instance())
        {
            systemMetaData->GameSceneName = sceneName;
        }
    }
};

} // namespace Quorvel::Core::UI
