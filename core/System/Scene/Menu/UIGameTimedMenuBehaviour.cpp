/*
 * Reuses one count-down for every showing: Awake builds it and subscribes the handler, OnEnable
 * restarts it, and its completion deactivates the owner. OnEnable uses the timer unchecked, so
 * Awake must have run first.
 */
#include "core/System/Scene/Menu/UIGameTimedMenuBehaviour.h"

#include "runtime/object/GameObject.h"

namespace Quorvel::Core::UI
{

UIGameTimedMenuBehaviour::UIGameTimedMenuBehaviour()
    : activeTimeTimerCompleted(
          [this](Runtime::EventSender _sender, CoreSystem::CountDownTimerCompletedEventArgs& _args)
          { HandleActiveTimeTimerCompleted(_sender, _args); })
{
}

void UIGameTimedMenuBehaviour::Awake()
{
    AttachToController(uiController.Get());
    // activeTime is read only here. With the default one-second tick, 2.5 hides the panel at the
    // third tick (1.5, 0.5, -0.5), just as 3 does.
    activeTimeTimer = std::make_unique<CoreSystem::CountDownTimer>(*this, activeTime);
    activeTimeTimer->CountDownCompletedEvent.Subscribe(activeTimeTimerCompleted);
}

void UIGameTimedMenuBehaviour::OnEnable()
{
    // Hiding the panel stopped the previous count-down with its routine, so this one starts afresh.
    activeTimeTimer->Start();
}

void UIGameTimedMenuBehaviour::HandleActiveTimeTimerCompleted(Runtime::EventSender,
                                                              CoreSystem::CountDownTimerCompletedEventArgs&)
{
    Owner().SetActive(false);
}

} // namespace Quorvel::Core::UI
