#pragma once

#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"

namespace Quorvel::Core::UI
{

// Loads the game scene the menus chose (SystemMetaData.GameSceneName), or its own scene name when
// useObjectSceneName is set or no game scene was chosen.
class UICommonButtonLoadGameSceneBehaviour : public UICommonButtonLoadSceneBehaviour
{
public:
    bool useObjectSceneName = false;

    void DoOnClick() override;
};

} // namespace Quorvel::Core::UI
