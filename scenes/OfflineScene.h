#pragma once

#include "core/Engine/Common/MVCBase/UIController.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "runtime/object/World.h"
#include "runtime/ui/Canvas.h"

namespace Quorvel::Game::Tessik::Scenes
{

inline constexpr const char* MainMenuSceneName = "MainMenu";
inline constexpr const char* SessionEndSceneName = "SessionEnd";

// What every offline scene starts with, in the order their creation steps need: the run's persistent
// managers (scene history and escape, sessions, preferences), the engine root with its update
// manager, the system settings and set-up, the version, the input type, and a UI controller.
struct OfflineScene
{
    OfflineScene(Runtime::World& _world, bool _autoSetResolution);

    // A screen-space canvas with an event system reading the player's pointer and keys.
    Runtime::Canvas& AddCanvas(const char* _name, int _sortingOrder = 0);
    // The background music, muted at its first frame when the stored preference is off.
    void AddMusic();

    Runtime::World& world;
    Runtime::GameObject& root;
    Core::Engine::UpdateManager& updateManager;
    Core::Engine::UIController& uiController;
};

} // namespace Quorvel::Game::Tessik::Scenes
