/*
 * Moves the scroll position with an input axis at each manager update.
 */
#include "core/UI-Online/UIOnlineLeaderboardManager.h"

#include "runtime/object/World.h"

#include <stdexcept>

namespace Quorvel::Core::UIOnline
{

void UIOnlineLeaderboardManager::ManagerUpdate()
{
    ManagerBase::ManagerUpdate();
    auto* scroll = scrollRect.Get();
    if (scroll == nullptr)
    {
        return;
    }
    const float axis = World().Input().GetAxis(scrollAxisName);
    if (axis != 0)
    {
        // With the default rate of -0.01, an axis value of 0.5 takes position 0.8 to 0.795; the
        // clamp stops the movement at both ends.
        scroll->VerticalNormalizedPosition(
            std::clamp(scroll->VerticalNormalizedPosition() + axis * joystickScrollRate, 0.0f, 1.0f));
    }
}

} // namespace Quorvel::Core::UIOnline
