/*
 * Writes the game scene's name into the system metadata from two choices: the composer's prefix
 * and this toggle's board size. The name is rebuilt when the toggle turns on, when the prefix
 * changes while it is on, and when the object is enabled.
 */
#include "game/UI/Menus/UIBoardSizeSelectionBehaviour.h"

#include "core/System/Platform/SystemMetaData.h"

namespace Quorvel::Game::Tessik::UI
{

// The callback is a member so that the same object can be subscribed in Awake and unsubscribed in
// OnDestroy.
UIBoardSizeSelectionBehaviour::UIBoardSizeSelectionBehaviour()
    : sceneNamePropertyChanged([this](Runtime::EventSender _sender, PropertyChangedEventArgs& _args)
                               { HandleSceneNamePropertyChanged(_sender, _args); })
{
}

void UIBoardSizeSelectionBehaviour::Awake()
{
    toggle = GetComponent<Runtime::Toggle>();
    if (toggle)
    {
        toggle->onValueChanged.AddListener([this](bool _value) { DoOnValueChanged(_value); });
    }
    composer = UIMenuSceneNameComposerManager::Instance();
    if (composer)
    {
        composer->PropertyChanged.Subscribe(sceneNamePropertyChanged);
    }
}

void UIBoardSizeSelectionBehaviour::OnEnable()
{
    // An empty prefix means no mode is chosen yet, so enabling does not overwrite the scene name
    // with a bare board size.
    if (toggle && toggle->IsOn() && composer && !composer->SceneNamePrefix().empty())
    {
        SetSceneName();
    }
}

void UIBoardSizeSelectionBehaviour::OnDestroy()
{
    // The callback captures this, so it must not stay subscribed after the component is destroyed.
    if (auto* manager = composer.Get())
    {
        manager->PropertyChanged.Unsubscribe(sceneNamePropertyChanged);
    }
}

void UIBoardSizeSelectionBehaviour::DoOnValueChanged(bool _value)
{
    // Turning off writes nothing, so the name stays until another toggle turns on.
    if (_value)
    {
        SetSceneName();
    }
}

void UIBoardSizeSelectionBehaviour::HandleSceneNamePropertyChanged(Runtime::EventSender,
                                                                   PropertyChangedEventArgs&)
{
    if (toggle && toggle->IsOn())
    {
        SetSceneName();
    }
}

void UIBoardSizeSelectionBehaviour::SetSceneName()
{
    auto* systemMetaData = Core::CoreSystem::SystemMetaData::Instance();
    if (systemMetaData && composer)
    {
        // Prefix "Ab" and board size "5" give "Ab5".
        systemMetaData->GameSceneName = composer->SceneNamePrefix() + boardSize;
    }
}

} // namespace Quorvel::Game::Tessik::UI
