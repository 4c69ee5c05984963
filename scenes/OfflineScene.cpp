/*
 * Lays the groundwork that a menu scene needs before its own content. The constructor creates the
 * managers and the engine root, then hangs the update manager, UI controller, settings and input
 * on that root. The scene then calls AddCanvas for its widgets and AddMusic if it wants sound. The
 * struct holds only references to objects of the world, so a scene may build with a local
 * OfflineScene and let it go.
 */
#include "scenes/OfflineScene.h"

#include "core/System/App/AppInfoManager.h"
#include "core/System/EngineManager.h"
#include "core/System/Input/InputManager.h"
#include "core/System/Platform/SystemManager.h"
#include "core/System/Scene/GlobalSceneManager.h"
#include "game/Engine/Audio/BGMusicManager.h"
#include "game/Engine/Audio/BGMusicPreferenceBehaviour.h"
#include "game/Engine/Game/Session/GlobalSessionManager.h"
#include "game/Engine/Preferences/PlayerPrefManager.h"
#include "game/Platform/RuntimeScreen.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputModule.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Built at the first call and shared by every later scene; callers get it as const, so the version
// stays the same for the run.
std::shared_ptr<const Core::Engine::AppInfo> GameAppInfo()
{
    static const auto info = []
    {
        auto created = std::make_shared<Core::Engine::AppInfo>();
        created->version = "0.1.0.0";
        created->versionNumber = 1;
        return created;
    }();
    return info;
}

Runtime::GameObject& BuildPersistentManagers(Runtime::World& _world)
{
    // Later scenes bring copies of these; the singleton rule destroys them at creation.
    _world.CreateGameObject("GlobalSceneManager").AddComponent<Core::CoreSystem::GlobalSceneManager>();
    _world.CreateGameObject("GlobalSessionManager").AddComponent<Engine::GlobalSessionManager>();
    _world.CreateGameObject("PlayerPrefManager").AddComponent<Engine::PlayerPrefManager>();
    return _world.CreateGameObject("Engine");
}

} // namespace

// Members are initialised in the order of their declaration, so root must stay declared before
// updateManager and uiController, which are both added to it.
OfflineScene::OfflineScene(Runtime::World& _world, bool _autoSetResolution)
    : world(_world), root(BuildPersistentManagers(_world)),
      updateManager(root.AddComponent<Core::Engine::UpdateManager>()),
      uiController(root.CreateChild("UI").AddComponent<Core::Engine::UIController>())
{
    Platform::RuntimeScreen::Install();
    root.AddComponent<Core::CoreSystem::EngineManager>();
    auto& system = root.CreateChild("System");
    auto& metaData = system.AddComponent<Core::CoreSystem::SystemMetaData>();
    // Set before SystemManager is added, so the choice is already in place when that manager is
    // created.
    metaData.autoSetResolution = _autoSetResolution;
    system.AddComponent<Core::CoreSystem::SystemManager>();
    system.AddComponent<Core::Engine::AppInfoManager>().appInfo = GameAppInfo();
    system.AddComponent<Core::CoreSystem::InputManager>();
}

Runtime::Canvas& OfflineScene::AddCanvas(const char* _name, int _sortingOrder)
{
    auto& canvas = world.CreateGameObject(_name).AddComponent<Runtime::Canvas>();
    canvas.SortingLayerName("Menu");
    canvas.SortingOrder(_sortingOrder);
    // A scene may add several canvases but needs one event system: the first call creates it, and
    // later calls find it and skip this block.
    if (Runtime::EventSystem::Current() == nullptr &&
        world.FindObjectOfType<Runtime::EventSystem>(true) == nullptr)
    {
        auto& events = world.CreateGameObject("EventSystem");
        events.AddComponent<Runtime::EventSystem>();
        events.AddComponent<Runtime::InputModule>();
    }
    return canvas;
}

void OfflineScene::AddMusic()
{
    auto& music = world.CreateGameObject("Music");
    auto& source = music.AddComponent<Runtime::AudioSource>();
    source.Clip(Runtime::ClipSynthesizer::Music());
    source.Loop(true);
    source.Volume(0.35f);
    source.PlayOnAwake(true);
    music.AddComponent<Core::Engine::BGMusicManager>();
    music.AddComponent<Engine::BGMusicPreferenceBehaviour>();
}

} // namespace Quorvel::Game::Tessik::Scenes
