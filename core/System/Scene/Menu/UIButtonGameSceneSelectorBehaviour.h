/*
 * On a click, stores the button's scene name in the shared SystemMetaData, where
 * UICommonButtonLoadGameSceneBehaviour reads it later; without a SystemMetaData instance the click
 * does nothing.
 */
#pragma once

#include "core/System/Platform/SystemMetaData.h"
#include "core/System/Scene/Menu/UIButtonBehaviour.h"

#include <string>

namespace Quorvel::Core::UI
{

// Chooses gameSceneName as the game scene.
class UIButtonGameSceneSelectorBehaviour : public UIButtonBehaviour
{
public:
    std::string gameSceneName;

    void DoOnClick() override
    {
        if (auto* systemMetaData = CoreSystem::SystemMetaData::Instance())
        {
            systemMetaData->GameSceneName = gameSceneName;
        }
    }
};

} // namespace Quorvel::Core::UI
