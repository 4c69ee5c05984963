/*
 * Builds the base that the other scene parts hang on: the "Engine" root with its update manager
 * and assets, canvases, and the music. AddEngineRoot comes first, because it returns the
 * ComposedScene that the other parts take and fill further. For a game scene it also creates the
 * persistent managers, the UI controller and the system objects, and it sets the effects group
 * that sound sources play into.
 */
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
#include "runtime/audio/AudioMixer.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipSynthesizer.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/InputModule.h"
#include "scenes/parts/EffectsMixer.h"
#include "scenes/parts/SceneParts.h"

namespace Quorvel::Game::Tessik::Scenes
{
namespace
{

// Built once and then shared as const, so each scene's AppInfoManager points to the same object.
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

// These stand on top-level objects of their own, not under "Engine", so they are not tied to the
// root of one scene.
void AddPersistentManagers(Runtime::World& _world)
{
    // Later scenes bring copies of these; the singleton rule destroys them at creation.
    _world.CreateGameObject("GlobalSceneManager").AddComponent<Core::CoreSystem::GlobalSceneManager>();
    _world.CreateGameObject("GlobalSessionManager").AddComponent<Engine::GlobalSessionManager>();
    _world.CreateGameObject("PlayerPrefManager").AddComponent<Engine::PlayerPrefManager>();
}

// Needs a scene whose root exists already. It fills _scene.effects, which AddEffects later hands
// to a sound source.
void AddSystem(ComposedScene& _scene, bool _autoSetResolution)
{
    Platform::RuntimeScreen::Install();
    _scene.root.AddComponent<Core::CoreSystem::EngineManager>();
    auto& system = _scene.root.CreateChild("System");
    auto& metaData = system.AddComponent<Core::CoreSystem::SystemMetaData>();
    // Set before SystemManager is added to the same object, so the flag is in place when that
    // component is created.
    metaData.autoSetResolution = _autoSetResolution;
    system.AddComponent<Core::CoreSystem::SystemManager>();
    system.AddComponent<Core::Engine::AppInfoManager>().appInfo = GameAppInfo();
    system.AddComponent<Core::CoreSystem::InputManager>();
    // front() needs at least one match; EffectsMixer() adds a group of this name when it builds
    // the mixer.
    _scene.effects = EffectsMixer()->FindMatchingGroups("Effects").front();
}

} // namespace

// With SystemSetUp::None the scene gets just the root, its update manager and its assets, and the
// UI controller is not set here. The other values build the full game set-up, and
// GameWithResolution also turns on the automatic resolution.
ComposedScene AddEngineRoot(Runtime::World& _world, SystemSetUp _system)
{
    const bool game = _system != SystemSetUp::None;
    if (game)
    {
        AddPersistentManagers(_world);
    }
    Runtime::GameObject& root = _world.CreateGameObject("Engine");
    // Braced initialisers run from left to right, so the update manager is added to the root
    // before the assets.
    ComposedScene scene{_world, root, root.AddComponent<Core::Engine::UpdateManager>(),
                        root.AddComponent<SceneAssets>()};
    if (game)
    {
        auto& uiController = root.CreateChild("UI").AddComponent<Core::Engine::UIController>();
        uiController.updateManager = &scene.updateManager;
        scene.uiController = &uiController;
        AddSystem(scene, _system == SystemSetUp::GameWithResolution);
    }
    return scene;
}

Runtime::Canvas& AddCanvas(ComposedScene& _scene, const char* _name, int _sortingOrder)
{
    Runtime::World& world = _scene.world;
    Runtime::GameObject& canvasObject = world.CreateGameObject(_name);
    auto& canvas = canvasObject.AddComponent<Runtime::Canvas>();
    canvasObject.AddComponent<Runtime::CanvasScaler>(); // laid out for 1280 x 720, scaled to the window
    canvas.SortingLayerName("Menu");
    canvas.SortingOrder(_sortingOrder);
    // The canvases of a world share one event system: the first canvas creates it, and later ones
    // find it and skip this. Both lookups must come up empty before a new one is made.
    if (Runtime::EventSystem::Current() == nullptr &&
        world.FindObjectOfType<Runtime::EventSystem>(true) == nullptr)
    {
        auto& events = world.CreateGameObject("EventSystem");
        events.AddComponent<Runtime::EventSystem>();
        events.AddComponent<Runtime::InputModule>();
    }
    return canvas;
}

void AddMusic(ComposedScene& _scene)
{
    auto& music = _scene.world.CreateGameObject("Music");
    auto& source = music.AddComponent<Runtime::AudioSource>();
    source.Clip(Runtime::ClipSynthesizer::Music());
    // The raw pointer stays valid because MusicMixer() keeps its mixer in a static for the rest of
    // the program.
    source.OutputAudioMixerGroup(&MusicMixer()->Master());
    source.Loop(true);
    source.Volume(0.35f);
    source.PlayOnAwake(true);
    music.AddComponent<Core::Engine::BGMusicManager>();
    music.AddComponent<Engine::BGMusicPreferenceBehaviour>();
}

} // namespace Quorvel::Game::Tessik::Scenes
