/*
 * Settles the scene name at the moment of the click, so a choice made after this button was
 * created still counts, then leaves the loading to the base class.
 */
#include "core/System/Scene/Menu/UICommonButtonLoadGameSceneBehaviour.h"

#include "core/System/Platform/SystemMetaData.h"

namespace Quorvel::Core::UI
{

void UICommonButtonLoadGameSceneBehaviour::DoOnClick()
{
    if (!useObjectSceneName)
    {
        const auto* systemMetaData = CoreSystem::SystemMetaData::Instance();
        if (systemMetaData && !systemMetaData->GameSceneName.empty())
        {
            SceneName(systemMetaData->GameSceneName);
        }
    }
    UICommonButtonLoadSceneBehaviour::DoOnClick();
}

} // namespace Quorvel::Core::UI
