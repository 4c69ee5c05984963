/*
 * Builds a fixed pool of hidden marks once, then only moves, shows and hides them to match the
 * round. Update compares the round with what was last shown: a changed move count refreshes the
 * last-move ring, and a changed selection key recomputes the destinations. The Ended state draws
 * the winning row a single time and ends all further work, because rowShown is not reset. Start
 * has to fill the pools before Update can do anything.
 */
#include "game/UI/Board/UIBoardMarksBehaviour.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTileLineManger.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/GameplayGamePiecesInARowBehaviour.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Gameplay/Phases/GamePhaseOnBoard.h"
#include "game/Engine/GameplayHelpers.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"
#include "runtime/object/GameObject.h"
#include "runtime/render/SpriteShapes.h"

#include <algorithm>
#include <array>

namespace Quorvel::Game::Tessik::UI
{

using Engine::CellPosition;

namespace
{

constexpr Runtime::Color DestinationColor{1.0f, 0.82f, 0.25f, 0.9f};
constexpr Runtime::Color LastMoveColor{0.93f, 0.94f, 0.97f, 0.85f};
constexpr Runtime::Color RowColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr int MarkPixels = 96;

bool Contains(const std::vector<CellPosition>& _cells, CellPosition _cell)
{
    return std::ranges::find(_cells, _cell) != _cells.end();
}

// Adds up the recorded moves of all players, so a move by whichever player changes the total that
// Update uses as its change signal.
std::size_t MovesSoFar()
{
    std::size_t moves = 0;
    for (const auto& player : Engine::PlayersTurnManager::Required().Players())
    {
        moves += player->MetaData()->PlayerMoves.size();
    }
    return moves;
}

} // namespace

// Walks each run of adjacent cells from its first cell and returns the first run that qualifies,
// in order from end to end. With cells (0,0), (1,0) and (2,0), a horizontal type and a length of
// 3, the last two are skipped as starts because their left neighbours are present, and (0,0)
// yields all three. The whole run is returned, so it can be longer than _rowLength.
std::vector<CellPosition> UIBoardMarksBehaviour::WinningRow(const std::vector<CellPosition>& _cells,
                                                            Engine::GamePiecesInARowType _rowType,
                                                            int _rowLength)
{
    using Engine::GamePiecesInARowType;
    std::vector<CellPosition> directions;
    switch (_rowType)
    {
    case GamePiecesInARowType::Horizontal:
        directions = {{1, 0, 0}};
        break;
    case GamePiecesInARowType::Vertical:
        directions = {{0, 1, 0}};
        break;
    case GamePiecesInARowType::Diagonal:
        // One type covers both the rising and the falling diagonal. The opposite directions are
        // not needed, as a run is always walked from its first cell.
        directions = {{1, 1, 0}, {1, -1, 0}};
        break;
    case GamePiecesInARowType::NotInARow:
        return {};
    }
    for (const CellPosition direction : directions)
    {
        for (const CellPosition start : _cells)
        {
            if (Contains(_cells, {start.x - direction.x, start.y - direction.y, 0}))
            {
                continue; // not the first of its run
            }
            std::vector<CellPosition> run;
            for (CellPosition cell = start; Contains(_cells, cell);
                 cell = {cell.x + direction.x, cell.y + direction.y, 0})
            {
                run.push_back(cell);
            }
            // Length alone does not decide: cells can be neighbours by their coordinates and still
            // fail AllSegmentsShared. The search then goes on with the next start.
            if (static_cast<int>(run.size()) >= _rowLength && Engine::GameplayHelpers::AllSegmentsShared(run))
            {
                return run;
            }
        }
    }
    return {};
}

void UIBoardMarksBehaviour::Start()
{
    const auto& tiles = Engine::LevelPropsTilesManager::Required().Tiles();
    const auto destination = Runtime::SpriteShapes::Ring(MarkPixels, 10, MarkPixels / (pieceDiameter * 0.7f));
    // One ring for each tile, so the pool suffices even when every point of an empty board is a
    // destination.
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        destinationMarks.emplace_back(&AddMark(destination, DestinationColor, sortingOrder));
    }
    lastMoveMark = &AddMark(Runtime::SpriteShapes::Ring(MarkPixels, 6, MarkPixels / (pieceDiameter * 1.3f)),
                            LastMoveColor, sortingOrder);
    // At a diameter of 0.9 this ring measures 1.215 units, against 1.17 for the last move and 0.63
    // for a destination. The first two therefore surround a piece, while a destination ring is
    // smaller than one.
    const auto ring = Runtime::SpriteShapes::Ring(MarkPixels, 12, MarkPixels / (pieceDiameter * 1.35f));
    const auto piecesPerPlayer =
        static_cast<std::size_t>(Engine::GameSettingsManager::Required().Settings().GamePiecesPerPlayer());
    // A row consists of one player's pieces, so it cannot need more rings than that player has
    // pieces.
    for (std::size_t i = 0; i < piecesPerPlayer; ++i)
    {
        rowMarks.emplace_back(&AddMark(ring, RowColor, sortingOrder + 1));
    }
    auto& lineObject = Owner().CreateChild("WinningLine");
    auto& line = lineObject.AddComponent<Runtime::LineRenderer>();
    line.Width(pieceDiameter * 0.16f);
    line.StartColor(RowColor);
    line.EndColor(RowColor);
    line.SortingOrder(sortingOrder + 1);
    // The line has no meaningful ends yet; it stays inactive until ShowWinningRow sets them.
    lineObject.SetActive(false);
    rowLine = &line;
}

// Gives each mark its own child object, so that it can be moved and switched on or off without
// touching the others. A new mark starts hidden.
Runtime::SpriteRenderer& UIBoardMarksBehaviour::AddMark(Runtime::SpritePtr _sprite, Runtime::Color _color,
                                                        int _order)
{
    auto& object = Owner().CreateChild("Mark");
    auto& mark = object.AddComponent<Runtime::SpriteRenderer>();
    mark.Sprite(std::move(_sprite));
    mark.Color(_color);
    mark.SortingOrder(_order);
    object.SetActive(false);
    return mark;
}

void UIBoardMarksBehaviour::Update()
{
    const auto* gameState = Core::Engine::GameStateManager::Instance();
    const auto* turns = Engine::PlayersTurnManager::Instance();
    // An empty pool means that Start has not run or that the board has no tiles. Leaving here also
    // protects the uses of lastMoveMark below, which Start sets after the pool.
    if (gameState == nullptr || turns == nullptr || destinationMarks.empty())
    {
        return;
    }
    // Handled before the other checks and always left by a return, so the last-move ring that
    // ShowWinningRow hides cannot be shown again.
    if (gameState->State() == Core::Engine::GameState::Ended)
    {
        if (!rowShown)
        {
            Hide(destinationMarks, 0);
            ShowWinningRow();
            rowShown = true;
        }
        return;
    }
    const std::size_t moves = MovesSoFar();
    if (moves != shownMoves)
    {
        ShowLastMove(moves);
    }
    const Engine::PlayerController* player = turns->ActivePlayer();
    const Engine::PlayerMetaData* metaData = player ? player->MetaData() : nullptr;
    // The pointers serve as identities of what is selected. The move count belongs to the key
    // because the free points can change while the same piece stays selected.
    const SelectionKey key{player,
                           metaData ? metaData->SeletedPiece.Get() : nullptr,
                           metaData ? metaData->SelectedTile : nullptr,
                           Engine::GameplayManager::Required().Phase(),
                           moves,
                           gameState->State() == Core::Engine::GameState::Started};
    if (!(key == shownSelection))
    {
        ShowDestinations(key);
    }
}

// A piece to place may go to any free point, a piece on the board to a free neighbour along a line;
// nothing is shown once a target is chosen or while the game is not running.
void UIBoardMarksBehaviour::ShowDestinations(const SelectionKey& _key)
{
    // Stored first, so a selection with nothing to show also counts as handled and is not computed
    // again on the next frame.
    shownSelection = _key;
    std::size_t shown = 0;
    if (_key.piece != nullptr && _key.target == nullptr && _key.started)
    {
        const auto& tiles = Engine::LevelPropsTilesManager::Required().Tiles();
        const Engine::LevelPropsTileData* from = _key.piece->MetaData()->TileData;
        // A phase that is null or of another type gives false and is treated as the placing phase.
        const bool sliding = dynamic_cast<const Engine::GamePhaseOnBoard*>(_key.phase) != nullptr;
        std::vector<CellPosition> destinations;
        // The phase and the piece's place have to agree: sliding needs a piece on a tile, placing
        // needs a spare one. If they do not, for example with a spare selected while sliding, the
        // list stays empty and no mark is shown.
        if (sliding && from != nullptr)
        {
            const auto board = Engine::LevelPropsTilesManager::Required().CurrentBoardState(
                Engine::PlayersTurnManager::Required().StartingPlayer());
            destinations = Engine::GameplayHelpers::GetFreeNeighbours(from->CellPosition(), board.tileStates);
        }
        else if (!sliding && from == nullptr)
        {
            for (const auto& [cell, tile] : tiles)
            {
                if (tile->GamePiece() == nullptr)
                {
                    destinations.push_back(cell);
                }
            }
        }
        for (const CellPosition cell : destinations)
        {
            Place(*destinationMarks[shown++], cell);
        }
    }
    // Marks from the front of the pool are in use and the rest may be left over from the previous
    // selection. If five were shown and two are needed now, marks 0 and 1 have been moved and
    // those from 2 on are hidden here.
    Hide(destinationMarks, shown);
}

void UIBoardMarksBehaviour::ShowLastMove(std::size_t _moves)
{
    shownMoves = _moves;
    const Engine::PlayerController* mover = Engine::PlayersTurnManager::Required().PreviousPlayer();
    // Calling back() on an empty list is undefined, so with no previous player or no recorded move
    // the ring is hidden instead.
    if (mover == nullptr || mover->MetaData()->PlayerMoves.empty())
    {
        lastMoveMark->Owner().SetActive(false);
        return;
    }
    Place(*lastMoveMark, mover->MetaData()->PlayerMoves.back());
}

// Marks the row of the first player found to have one, then stops. When no player has a row, as in
// a draw, the only effect is that the last-move ring disappears.
void UIBoardMarksBehaviour::ShowWinningRow()
{
    lastMoveMark->Owner().SetActive(false);
    const int rowLength = Engine::GameSettingsManager::Required().Settings().WinRowCount();
    for (const auto& player : Engine::PlayersTurnManager::Required().Players())
    {
        const auto rowType = Engine::GameplayGamePiecesInARowBehaviour::AreGamePiecesInARow(*player);
        if (rowType == Engine::GamePiecesInARowType::NotInARow)
        {
            continue;
        }
        std::vector<CellPosition> cells;
        for (const auto& piece : player->MetaData()->GamePieces)
        {
            // A spare piece has no tile and so no cell that could be part of a row.
            if (const auto* tile = piece->MetaData()->TileData)
            {
                cells.push_back(tile->CellPosition());
            }
        }
        const auto row = WinningRow(cells, rowType, rowLength);
        std::vector<Runtime::Vector3> ends;
        // Bounded by the pool as well as the row. The position is read back after Place has moved
        // the ring, so this order matters: read earlier, it would be the ring's old position.
        for (std::size_t i = 0; i < row.size() && i < rowMarks.size(); ++i)
        {
            Place(*rowMarks[i], row[i]);
            ends.push_back(rowMarks[i]->Transform().Position());
        }
        // WinningRow lists the cells from end to end, so the first and last positions span the
        // whole row and the line passes through the pieces between them. Fewer than two positions
        // make no line.
        if (ends.size() >= 2)
        {
            const std::array<Runtime::Vector3, 2> line{ends.front(), ends.back()};
            rowLine->SetPositions(line);
            rowLine->Owner().SetActive(true);
        }
        return;
    }
}

void UIBoardMarksBehaviour::Hide(std::vector<Runtime::Ref<Runtime::SpriteRenderer>>& _marks,
                                 std::size_t _from)
{
    // Starting at 0 hides the whole pool; starting at its size hides nothing.
    for (std::size_t i = _from; i < _marks.size(); ++i)
    {
        _marks[i]->Owner().SetActive(false);
    }
}

void UIBoardMarksBehaviour::Place(Runtime::SpriteRenderer& _mark, CellPosition _cell) const
{
    const auto& tiles = Engine::LevelPropsTilesManager::Required().Tiles();
    const auto found = tiles.find(_cell);
    // A cell without a tile leaves the mark as it was, neither moved nor shown.
    if (found == tiles.end())
    {
        return;
    }
    // Moved before it is activated, so the mark does not appear at its former point.
    _mark.Transform().Position(Engine::LevelPropsTileLineManger::Required().PointPosition(*found->second));
    _mark.Owner().SetActive(true);
}

} // namespace Quorvel::Game::Tessik::UI
