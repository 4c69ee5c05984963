/*
 * Checks for a win when a turn ends. The mover's placed pieces are turned into cells,
 * GameplayHelpers judges them against the row length from the settings, and a row goes out through
 * the GameplayController with the player and its kind. The test itself is static and separate from
 * the announcement, so asking it raises no event.
 */
#include "game/Engine/Gameplay/GameplayGamePiecesInARowBehaviour.h"

#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/GameplayHelpers.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Settings/GameSettingsManager.h"

namespace Quorvel::Game::Tessik::Engine
{

void GameplayGamePiecesInARowBehaviour::Awake()
{
    GameplayController& controller = GameplayController::Required();
    AttachToController(&controller);
    turnEndedEventHandlerToken =
        &DeferedEventQueueManagerRef().Subscribe(controller, controller.TurnEndedEvent, this,
                                                 &GameplayGamePiecesInARowBehaviour::HandlePlayerTurnEnded);
    gamePiecesInARowEventArgs.emplace(this);
}

GamePiecesInARowType GameplayGamePiecesInARowBehaviour::AreGamePiecesInARow(const PlayerController& _player)
{
    std::vector<CellPosition> cells;
    for (const Runtime::Ref<PlayerPropsGamePieceController>& piece : _player.MetaData()->GamePieces)
    {
        // A piece without a tile adds no cell: with five pieces, two of them without one, three
        // cells are tested.
        if (const LevelPropsTileData* tile = piece->MetaData()->TileData)
        {
            cells.push_back(tile->CellPosition());
        }
    }
    return GameplayHelpers::AreGamePiecesInARow(cells,
                                                GameSettingsManager::Required().Settings().WinRowCount());
}

void GameplayGamePiecesInARowBehaviour::HandlePlayerTurnEnded(Runtime::EventSender,
                                                              GameplayTurnEndedEventArgs& _args)
{
    PlayerController* mover = _args.Player();
    const GamePiecesInARowType rowType = AreGamePiecesInARow(*mover);
    if (rowType == GamePiecesInARowType::NotInARow)
    {
        return;
    }
    // One args object serves all turns, so both fields are overwritten before it goes out;
    // otherwise a handler would see the previous row's player or kind.
    gamePiecesInARowEventArgs->SetPlayer(this, mover);
    gamePiecesInARowEventArgs->SetRowType(this, rowType);
    GameplayController::Required().GamePiecesInARow(this, *gamePiecesInARowEventArgs);
}

} // namespace Quorvel::Game::Tessik::Engine
