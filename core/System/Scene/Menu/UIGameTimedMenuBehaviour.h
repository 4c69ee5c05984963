#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/ControllerBase.h"
#include "core/System/Timers/CountDownTimer.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"

#include <memory>

namespace Quorvel::Core::UI
{

// A panel that hides itself activeTime seconds (real time) after each time it is shown.
class UIGameTimedMenuBehaviour : public Engine::BehaviourBase
{
public:
    UIGameTimedMenuBehaviour();

    float activeTime = 3;
    // Set in the scene: the controller the panel attaches to.
    Runtime::Ref<Engine::ControllerBase> uiController;

    void Init() override {}

protected:
    void Awake() override;
    void OnEnable() override;
    virtual void HandleActiveTimeTimerCompleted(Runtime::EventSender _sender,
                                                CoreSystem::CountDownTimerCompletedEventArgs& _args);

    std::unique_ptr<CoreSystem::CountDownTimer> activeTimeTimer;

private:
    Runtime::EventCallback<CoreSystem::CountDownTimerCompletedEventArgs> activeTimeTimerCompleted;
};

} // namespace Quorvel::Core::UI
