#pragma once

#include "core/Engine/Common/MVCBase/BehaviourBase.h"
#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "core/Engine/GameState/EndGameController.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Engine/GameState/GameStateManager.h"
#include "core/System/EngineManager.h"
#include "core/System/Logging/Logging.h"
#include "runtime/log/LogCapture.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/scene/SceneRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvel::Core::Tests
{

// A world on a simulated clock with diagnostic logging on and every log entry captured. Build the
// scene inside Build() so that components are awoken together, in creation order, as a scene load does.
class CoreTestWorld
{
public:
    explicit CoreTestWorld(double _step = 0.25) : clock(_step) { CoreSystem::Logging::EnableLogging = true; }
    ~CoreTestWorld() { CoreSystem::Logging::EnableLogging = false; }

    void Build(const std::function<void()>& _builder)
    {
        Runtime::World::AwakeBatch batch(world);
        _builder();
    }
    void Frames(int _count = 1)
    {
        for (int i = 0; i < _count; ++i)
            loop.RunFrame();
    }

    Runtime::SceneRegistry scenes;
    Runtime::LogCapture log;
    Runtime::World world{scenes};
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop{world, clock};
};

// The engine objects most scenes have: an EngineManager with the update manager below it, and the
// game state's controllers and manager. Call inside CoreTestWorld::Build.
struct EngineObjects
{
    explicit EngineObjects(Runtime::World& _world)
    {
        Runtime::GameObject& engine = _world.CreateGameObject("Engine");
        engineManager = &engine.AddComponent<CoreSystem::EngineManager>();
        updateManager = &engine.CreateChild("Updates").AddComponent<Engine::UpdateManager>();
        Runtime::GameObject& state = engine.CreateChild("GameState");
        endGameController = &state.AddComponent<Engine::EndGameController>();
        gameStateController = &state.AddComponent<Engine::GameStateController>();
        gameStateManager = &state.AddComponent<Engine::GameStateManager>();
        gameStateManager->updateManager = updateManager;
    }

    CoreSystem::EngineManager* engineManager;
    Engine::UpdateManager* updateManager;
    Engine::EndGameController* endGameController;
    Engine::GameStateController* gameStateController;
    Engine::GameStateManager* gameStateManager;
};

// A behaviour that records its Init and per-frame calls into a shared journal, attached at creation
// to whatever controller the scene gives it.
class RecordingBehaviour : public Engine::BehaviourBase
{
public:
    RecordingBehaviour(std::string _label, std::vector<std::string>& _journal,
                       Engine::ControllerBase* _controller)
        : label(std::move(_label)), journal(&_journal), target(_controller)
    {
    }

    std::function<void()> duringUpdate;
    int initCount = 0;
    int updateCount = 0;

    void Init() override
    {
        ++initCount;
        journal->push_back(label + ".Init");
    }
    void BehaviourUpdate() override
    {
        BehaviourBase::BehaviourUpdate();
        ++updateCount;
        journal->push_back(label);
        if (duringUpdate)
            duringUpdate();
    }
    using BehaviourBase::DeferedEventQueueManagerRef;

protected:
    void Awake() override { AttachToController(target); }

private:
    std::string label;
    std::vector<std::string>* journal;
    Engine::ControllerBase* target;
};

} // namespace Quorvel::Core::Tests
