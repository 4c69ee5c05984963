#pragma once

#include "core/Engine/Common/MVCBase/ManagerBase.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/ScrollRect.h"

#include <algorithm>
#include <string>

namespace Quorvel::Core::UIOnline
{

// Scrolls the leaderboard with a game controller's stick.
class UIOnlineLeaderboardManager : public Engine::ManagerBase
{
public:
    Runtime::Ref<Runtime::ScrollRect> scrollRect;
    std::string scrollAxisName = "Vertical_RightStick";
    float joystickScrollRate = -0.01f;

    void ManagerUpdate() override;
};

} // namespace Quorvel::Core::UIOnline
