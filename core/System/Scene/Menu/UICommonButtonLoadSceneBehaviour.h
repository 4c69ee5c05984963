#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/System/Timers/CountDownTimer.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/TextLabel.h"

#include <memory>
#include <string>

namespace Quorvel::Core::UI
{

// A button that loads a scene when clicked, or when its action input is held once the button has
// been shown for actionInputDelayTime seconds (so the press that opened a menu does not also fire it).
class UICommonButtonLoadSceneBehaviour : public Engine::BehaviourBase
{
public:
    UICommonButtonLoadSceneBehaviour() { ReceiveUpdates(true); }

    // Set in the scene.
    Runtime::Ref<Engine::UIController> uiController;
    std::string sceneName;
    std::string actionInput;
    float actionInputDelayTime = 1;
    Runtime::Ref<Runtime::TextLabel> loadingText;
    Runtime::Ref<Runtime::TextLabel> loadingTextMesh;
    std::string loadingString;

    const std::string& SceneName() const { return sceneName; }

    void Init() override {}
    virtual void DoOnClick();

protected:
    void SceneName(std::string _sceneName) { sceneName = std::move(_sceneName); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ShowLoadingText();

    Runtime::Ref<Runtime::Button> button;
    std::unique_ptr<CoreSystem::CountDownTimer> actionInputDelayTimer;

private:
    Runtime::EventCallback<CoreSystem::CountDownTimerCompletedEventArgs> actionInputDelayCompleted{
        [](Runtime::EventSender, CoreSystem::CountDownTimerCompletedEventArgs&) {}};
};

} // namespace Quorvel::Core::UI
