#pragma once

#include "core/Engine/Common/MVCBase/ManagerBaseSingleton.h"
#include "runtime/events/Event.h"

#include <string>
#include <string_view>

namespace Quorvel::Game::Tessik::UI
{

// Carried by PropertyChanged: the name of the property that changed.
struct PropertyChangedEventArgs
{
    std::string_view PropertyName;
};

// Holds the first part of the game scene's name, chosen by a mode button; the board-size toggles
// add the rest.
class UIMenuSceneNameComposerManager
    : public Core::Engine::ManagerBaseSingleton<UIMenuSceneNameComposerManager>
{
public:
    Runtime::Event<PropertyChangedEventArgs> PropertyChanged;

    const std::string& SceneNamePrefix() const { return sceneNamePrefix; }
    // A new value is stored and announced; the same value again does nothing.
    void SceneNamePrefix(const std::string& _prefix)
    {
        if (_prefix == sceneNamePrefix)
        {
            return;
        }
        sceneNamePrefix = _prefix;
        PropertyChangedEventArgs args{"SceneNamePrefix"};
        PropertyChanged.Raise(this, args);
    }

    std::string sceneNamePrefix;
};

} // namespace Quorvel::Game::Tessik::UI
