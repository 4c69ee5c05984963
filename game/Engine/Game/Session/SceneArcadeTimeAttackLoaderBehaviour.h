#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBaseSingleton.h"

#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// Loads one scene of its play list, chosen at random, as soon as the scene's behaviours start.
class SceneArcadeTimeAttackLoaderBehaviour
    : public Core::Engine::BehaviourBaseSingleton<SceneArcadeTimeAttackLoaderBehaviour>
{
public:
    std::vector<std::string> scenePlayList;

    void Init() override;

protected:
    void OnSingletonAwake() override;
};

} // namespace Quorvel::Game::Tessik::Engine
