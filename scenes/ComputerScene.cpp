#include "scenes/ComputerScene.h"

#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AIMinMaxManager.h"
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/World.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Engine;

namespace
{

Core::Engine::UpdateManager& SceneUpdateManager(Runtime::World& _world)
{
    auto* updateManager = _world.FindObjectOfType<Core::Engine::UpdateManager>();
    if (updateManager == nullptr)
    {
        throw std::logic_error("ComputerScene - the scene has no update manager");
    }
    return *updateManager;
}

template <class T> T& AddManager(Runtime::GameObject& _object, Core::Engine::UpdateManager& _updateManager)
{
    T& manager = _object.AddComponent<T>();
    manager.updateManager = &_updateManager;
    return manager;
}

// The AI's settings and its two boards-states managers, once per scene, beside the scene's root.
void AddComputerManagers(Runtime::World& _world, const AISettings& _aiSettings)
{
    if (_world.FindObjectOfType<AIMinMaxManager>() != nullptr)
    {
        return;
    }
    Core::Engine::UpdateManager& updateManager = SceneUpdateManager(_world);
    Runtime::GameObject& ai = updateManager.Owner().CreateChild("AI");
    AddManager<AIMinMaxManager>(ai, updateManager);
    AddManager<AISettingsManager>(ai, updateManager).gameSettings = _aiSettings;
    AddManager<AIMinMaxDeployPhaseBoardStatesManager>(ai, updateManager);
    AddManager<AIMinMaxOnBoardPhaseBoardStatesManager>(ai, updateManager);
}

} // namespace

void HandSeatToComputer(Runtime::World& _world, PlayerController& _player, const AISettings& _aiSettings)
{
    const Runtime::World::AwakeBatch batch(_world);
    AddComputerManagers(_world, _aiSettings);
    Runtime::GameObject& seat = _player.Owner();
    if (auto* input = seat.GetComponent<PlayerInputManager>())
    {
        _world.DestroyImmediate(*input);
    }
    auto& pieceSelection = seat.AddComponent<AIGamePieceSelectionBehaviour>();
    pieceSelection.playerController = &_player;
    pieceSelection.aiSettings = _aiSettings;
    auto& tileSelection = seat.AddComponent<AITileSelectionBehaviour>();
    tileSelection.playerController = &_player;
    tileSelection.aiSettings = _aiSettings;
}

void BuildComputerScene(Runtime::World& _world, const ComputerSceneSettings& _settings)
{
    const Runtime::World::AwakeBatch batch(_world);
    BuildVersusScene(_world, _settings.versus);

    // Player two's manager, not yet created, is swapped before anything reads it.
    auto* playerTwo = _world.FindObjectOfType<PlayerTwoManager>();
    if (playerTwo == nullptr)
    {
        throw std::logic_error("ComputerScene - the versus scene has no player two");
    }
    Runtime::GameObject& seatRoot = playerTwo->Owner();
    _world.DestroyImmediate(*playerTwo);
    AddManager<PlayerAIManager>(seatRoot, SceneUpdateManager(_world));

    HandSeatToComputer(_world, *seatRoot.GetComponentInChildren<PlayerController>(), _settings.aiSettings);
}

int HandHumanSeatsToComputer(Runtime::World& _world, const AISettings& _aiSettings)
{
    const Runtime::World::AwakeBatch batch(_world);
    int seats = 0;
    for (PlayerController* player : _world.FindObjectsOfType<PlayerController>())
    {
        if (player->Owner().GetComponent<PlayerInputManager>() != nullptr)
        {
            HandSeatToComputer(_world, *player, _aiSettings);
            ++seats;
        }
    }
    return seats;
}

} // namespace Quorvel::Game::Tessik::Scenes
