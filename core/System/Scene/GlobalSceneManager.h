#pragma once

#include "core/Engine/Common/MVCBase/PersistentManagerSingleton.h"
#include "runtime/events/EventCallback.h"
#include "runtime/object/Ref.h"
#include "runtime/scene/SceneEventArgs.h"

#include <string>
#include <vector>

namespace Quorvel::Core::CoreSystem
{

// Lives for the whole run: records every loaded scene and sends the player back to the main menu
// when the escape input is pressed anywhere else, unless the scene handles the escape input itself.
class GlobalSceneManager : public Engine::PersistentManagerSingleton<GlobalSceneManager>
{
public:
    GlobalSceneManager();
    GlobalSceneManager(const GlobalSceneManager& _other);

    std::string inputEscapeName = "Escape";
    std::string mainMenuSceneName = "MainMenu";
    // Set by a scene component that answers the escape input itself (a game's pause menu); the handle
    // reads empty once that scene is gone.
    Runtime::Ref<Runtime::Component> escapeHandler;

    bool ValidInputKey() const { return validInputKey; }
    // Every scene loaded so far, in order; never trimmed.
    const std::vector<std::string>& SceneHistory() const { return sceneHistory; }

protected:
    void OnSingletonAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleSceneLoaded(Runtime::EventSender _sender, Runtime::SceneLoadedEventArgs& _args);

    bool validInputKey = false;
    std::vector<std::string> sceneHistory;
    Runtime::EventCallback<Runtime::SceneLoadedEventArgs> sceneLoadedHandler;
    bool subscribed = false;
};

} // namespace Quorvel::Core::CoreSystem
