/*
 * Sets up rounds in which the computer plays a seat, starting from the versus scene.
 * BuildComputerScene builds that scene, swaps player two's manager for a PlayerAIManager and
 * passes the seat to one of the two hand-over functions, which can also be called alone on an
 * existing scene. A hand-over removes the seat's PlayerInputManager and adds AI behaviours that
 * point at its PlayerController. The min-max opponent also needs managers shared by the scene, and
 * these hang under the update manager's object, so one must exist.
 */
#include "scenes/ComputerScene.h"

#include "core/Engine/Common/MVCBase/UpdateManager.h"
#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AIPerfectPlayerBehaviour.h"
#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AIMinMaxManager.h"
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/Input/PlayerInputManager.h"
#include "game/Engine/Players/PlayerAIManager.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerTwoManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"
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

// The manager is given its update manager right after it is added; callers fill in further fields
// through the returned reference.
template <class T> T& AddManager(Runtime::GameObject& _object, Core::Engine::UpdateManager& _updateManager)
{
    T& manager = _object.AddComponent<T>();
    manager.updateManager = &_updateManager;
    return manager;
}

// The AI's settings and its two boards-states managers, once per scene, beside the scene's root.
void AddComputerManagers(Runtime::World& _world, const AISettings& _aiSettings)
{
    // One manager stands for the whole set. When a second seat is handed over, the
    // AISettingsManager keeps the settings of the first, while the new seat's behaviours get their
    // own copy.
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

// The seat's mouse no longer plays for it.
void RemoveHumanInput(Runtime::World& _world, Runtime::GameObject& _seat)
{
    // A seat without this component is left as it is. HandHumanSeatsToComputer recognises a
    // person's seat by the same component, so removing it also marks the seat as handed over.
    if (auto* input = _seat.GetComponent<PlayerInputManager>())
    {
        _world.DestroyImmediate(*input);
    }
}

} // namespace

void HandSeatToComputer(Runtime::World& _world, PlayerController& _player, const AISettings& _aiSettings)
{
    // The batch lives to the end of the function, so it spans both the adding of the components
    // and the setting of their fields. Callers here hold a batch of their own, so batches nest.
    const Runtime::World::AwakeBatch batch(_world);
    AddComputerManagers(_world, _aiSettings);
    Runtime::GameObject& seat = _player.Owner();
    RemoveHumanInput(_world, seat);
    auto& pieceSelection = seat.AddComponent<AIGamePieceSelectionBehaviour>();
    pieceSelection.playerController = &_player;
    pieceSelection.aiSettings = _aiSettings;
    auto& tileSelection = seat.AddComponent<AITileSelectionBehaviour>();
    tileSelection.playerController = &_player;
    tileSelection.aiSettings = _aiSettings;
}

void HandSeatToPerfectPlayer(Runtime::World& _world, PlayerController& _player)
{
    // Checked before the seat changes, so a refused seat keeps its human input.
    const auto* settings = _world.FindObjectOfType<GameSettingsManager>();
    const Vector2Int board = settings == nullptr ? Vector2Int{} : settings->Settings().BoardSize();
    // Counts points, not sides: 3 x 3 gives 9 and is accepted, 5 x 5 gives 25 and is refused.
    if (board.x * board.y > PerfectPlayer::MaxCells)
    {
        throw std::invalid_argument(
            "HandSeatToPerfectPlayer - the perfect player solves boards of at most 9 points");
    }
    const Runtime::World::AwakeBatch batch(_world);
    RemoveHumanInput(_world, _player.Owner());
    _player.Owner().AddComponent<AIPerfectPlayerBehaviour>().playerController = &_player;
}

ComputerSceneSettings ComputerRound(std::int32_t _side, std::int32_t _piecesPerPlayer,
                                    std::int32_t _winRowCount, float _pointSpacing)
{
    ComputerSceneSettings settings;
    // Replaces the whole versus part, so the names must be set after it. The opponent and the AI
    // settings keep their defaults.
    settings.versus = VersusSettings(_side, _piecesPerPlayer, _winRowCount, _pointSpacing);
    settings.versus.playerOneName = "Player";
    settings.versus.playerTwoName = "Computer";
    return settings;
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
    // The owner is taken before the manager is destroyed, as playerTwo must not be used
    // afterwards.
    Runtime::GameObject& seatRoot = playerTwo->Owner();
    _world.DestroyImmediate(*playerTwo);
    AddManager<PlayerAIManager>(seatRoot, SceneUpdateManager(_world));

    // Relies on the versus scene having put a PlayerController under player two's object.
    PlayerController& seat = *seatRoot.GetComponentInChildren<PlayerController>();
    // The perfect player gets neither the AI settings nor the shared AI managers. A board too
    // large for it throws at this point, when the versus scene is already built.
    if (_settings.opponent == ComputerOpponent::Perfect)
    {
        HandSeatToPerfectPlayer(_world, seat);
        return;
    }
    HandSeatToComputer(_world, seat, _settings.aiSettings);
}

int HandHumanSeatsToComputer(Runtime::World& _world, const AISettings& _aiSettings)
{
    const Runtime::World::AwakeBatch batch(_world);
    int seats = 0;
    for (PlayerController* player : _world.FindObjectsOfType<PlayerController>())
    {
        // Seats without human input, such as those already played by the computer, are skipped and
        // not counted. The first seat handed over brings the shared managers and later ones reuse
        // them.
        if (player->Owner().GetComponent<PlayerInputManager>() != nullptr)
        {
            HandSeatToComputer(_world, *player, _aiSettings);
            ++seats;
        }
    }
    return seats;
}

} // namespace Quorvel::Game::Tessik::Scenes
