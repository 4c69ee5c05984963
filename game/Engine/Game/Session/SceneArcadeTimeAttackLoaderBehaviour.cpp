/*
 * Attaches itself to the engine controller on awake, and in Init loads a scene picked at random
 * from the play list.
 */
#include "game/Engine/Game/Session/SceneArcadeTimeAttackLoaderBehaviour.h"

#include "core/Engine/Common/MVCBase/EngineController.h"
#include "runtime/object/World.h"

#include <chrono>
#include <random>

namespace Quorvel::Game::Tessik::Engine
{

void SceneArcadeTimeAttackLoaderBehaviour::OnSingletonAwake()
{
    AttachToController(Core::Engine::EngineController::Instance());
}

void SceneArcadeTimeAttackLoaderBehaviour::Init()
{
    // With an empty list, size() - 1 below would wrap round to the largest size_t.
    if (scenePlayList.empty())
    {
        return;
    }
    std::mt19937 random(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, scenePlayList.size() - 1);
    World().Scenes().LoadScene(scenePlayList[pick(random)]);
}

} // namespace Quorvel::Game::Tessik::Engine
