#pragma once

#include "game/UI/Menus/UIMenuSceneNameComposerManager.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/ui/Toggle.h"

#include <string>

namespace Quorvel::Game::Tessik::UI
{

// A board-size toggle: while it is on, the game scene is the chosen prefix followed by boardSize.
class UIBoardSizeSelectionBehaviour : public Runtime::Component
{
public:
    UIBoardSizeSelectionBehaviour();

    std::string boardSize;

    virtual void DoOnValueChanged(bool _value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HandleSceneNamePropertyChanged(Runtime::EventSender _sender, PropertyChangedEventArgs& _args);
    void SetSceneName();

    Runtime::Ref<Runtime::Toggle> toggle;
    Runtime::Ref<UIMenuSceneNameComposerManager> composer;
    Runtime::EventCallback<PropertyChangedEventArgs> sceneNamePropertyChanged;
};

} // namespace Quorvel::Game::Tessik::UI
