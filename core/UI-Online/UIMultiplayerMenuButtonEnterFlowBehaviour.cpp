/*
 * A press first leaves the online flow, when a manager exists, and only then lets the base class
 * load the scene.
 */
#include "core/UI-Online/UIMultiplayerMenuButtonEnterFlowBehaviour.h"

#include "core/Online/Multiplayer/Photon/PhotonManager.h"

namespace Quorvel::Core::UIOnline
{

void UIMultiplayerMenuButtonEnterFlowBehaviour::DoOnClick()
{
    if (auto* manager = Online::Multiplayer::PhotonManager::Instance())
    {
        manager->LeaveOnlineFlow();
    }
    UICommonButtonLoadSceneBehaviour::DoOnClick();
}

} // namespace Quorvel::Core::UIOnline
