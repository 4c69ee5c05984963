/*
 * Equips a scene and its seats for computer play. The managers go together on one "AI" child
 * object and share the scene's update manager; the behaviours go on the object that owns a seat's
 * controller and point back to it. The perfect player is the play-opponent behaviour with a fixed
 * difficulty. Adding it does not look at the board, so the size check is a separate call for
 * whoever knows the board.
 */
#include "scenes/parts/ComputerSeat.h"

#include "game/Engine/AI/Behaviours/AIGamePieceSelectionBehaviour.h"
#include "game/Engine/AI/Behaviours/AIPlayOpponentBehaviour.h"
#include "game/Engine/AI/Behaviours/AITileSelectionBehaviour.h"
#include "game/Engine/AI/Managers/AIMinMaxDeployPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AIMinMaxManager.h"
#include "game/Engine/AI/Managers/AIMinMaxOnBoardPhaseBoardStatesManager.h"
#include "game/Engine/AI/Managers/AISettingsManager.h"
#include "game/Engine/AI/Perfect/PerfectPlayer.h"
#include "game/Engine/Players/PlayerController.h"

#include <stdexcept>

namespace Quorvel::Game::Tessik::Scenes
{

using namespace Engine;

void AddComputerManagers(Runtime::GameObject& _parent, Core::Engine::UpdateManager& _updateManager,
                         const AISettings& _aiSettings)
{
    Runtime::GameObject& ai = _parent.CreateChild("AI");
    // T appears in no argument and cannot be deduced, hence the explicit operator() calls below.
    // Returning the component lets a caller set more fields in the same statement.
    auto add = [&]<class T>() -> T&
    {
        T& manager = ai.AddComponent<T>();
        manager.updateManager = &_updateManager;
        return manager;
    };
    add.template operator()<AIMinMaxManager>();
    add.template operator()<AISettingsManager>().gameSettings = _aiSettings;
    add.template operator()<AIMinMaxDeployPhaseBoardStatesManager>();
    add.template operator()<AIMinMaxOnBoardPhaseBoardStatesManager>();
}

void AddComputerPlayer(PlayerController& _seat, const AISettings& _aiSettings)
{
    auto& pieceSelection = _seat.Owner().AddComponent<AIGamePieceSelectionBehaviour>();
    pieceSelection.playerController = &_seat;
    pieceSelection.aiSettings = _aiSettings;
    auto& tileSelection = _seat.Owner().AddComponent<AITileSelectionBehaviour>();
    tileSelection.playerController = &_seat;
    tileSelection.aiSettings = _aiSettings;
}

void RequirePerfectBoard(Vector2Int _boardSize)
{
    // The product counts, not the sides: 3 x 3 gives 9 and passes, 3 x 4 gives 12 and throws.
    if (_boardSize.x * _boardSize.y > PerfectPlayer::MaxCells)
    {
        throw std::invalid_argument("PerfectSeat - the perfect player solves boards of at most 9 points");
    }
}

void AddPerfectPlayer(PlayerController& _seat)
{
    // The empty braces pass default-constructed AI settings.
    AddPlayOpponent(_seat, AIDifficulty::Perfect, {});
}

void AddPlayOpponent(PlayerController& _seat, AIDifficulty _difficulty, const AISettings& _aiSettings)
{
    auto& behaviour = _seat.Owner().AddComponent<AIPlayOpponentBehaviour>();
    behaviour.playerController = &_seat;
    behaviour.difficulty = _difficulty;
    behaviour.aiSettings = _aiSettings;
}

} // namespace Quorvel::Game::Tessik::Scenes
