#pragma once

#include "core/System/Scene/Menu/UICommonButtonLoadSceneBehaviour.h"

namespace Quorvel::Core::UIOnline
{

// A button that loads another online scene as a new entry into the online flow: the connection and any
// room are left first, so the loaded scene becomes the flow's lobby (every way back leads to it) and
// logs in afresh. The automatic lobby's way to the rooms by name.
class UIMultiplayerMenuButtonEnterFlowBehaviour : public UI::UICommonButtonLoadSceneBehaviour
{
public:
    void DoOnClick() override;
};

} // namespace Quorvel::Core::UIOnline
