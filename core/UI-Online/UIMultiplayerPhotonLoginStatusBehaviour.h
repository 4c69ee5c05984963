#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/Online/Multiplayer/Photon/PhotonEventArgs.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Color.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/TextLabel.h"

namespace Quorvel::Core::UIOnline
{

// The lobby's connection icon: not connected until the first log-in result, then connected or error.
// With a reason label, the error is also said in words (the cause the room service gave); with a
// progress label, "Connecting..." there gives way to "Not connected" when the log-in fails, so the
// screen never claims to be connecting to a service that has already refused.
class UIMultiplayerPhotonLoginStatusBehaviour : public Engine::BehaviourBase
{
public:
    // Set in the scene.
    Runtime::Ref<Runtime::Image> statusIcon;
    Runtime::Ref<Engine::UIController> uiController;
    Runtime::Ref<Runtime::TextLabel> reasonText;
    Runtime::Ref<Runtime::TextLabel> progressText;
    Runtime::Color notConnectedColor{0, 0, 0, 1};
    Runtime::Color connectedColor{1, 1, 1, 1};
    Runtime::Color errorColor{1, 0, 0, 1};

    void Init() override {}
    void HandleLoginResults(Runtime::EventSender _sender,
                            Online::Multiplayer::PhotonLoginResultEventArgs& _args);

protected:
    void Awake() override;
    void Start() override;

private:
    Runtime::Color defaultColorOverlay;
    Runtime::EventHandler<Online::Multiplayer::PhotonLoginResultEventArgs>* loginResultEventHandlerToken =
        nullptr;
};

} // namespace Quorvel::Core::UIOnline
