/*
 * Reports an autoplayed round as text on stdout and decides when the run ends. StartAutoplay
 * either starts OnlineAutoplay in an online lobby or gives the local seats to the computer and
 * adds an AutoplayReport to the loaded round. From Awake on, events drive the report: a player's
 * turn end leads to PrintMove, and the end of the game state to PrintResult, which sets roundOver.
 * Only then does Update start counting frames without a call in flight, and it asks the world to
 * quit after enough of them. A round that reaches the move cap skips that wait and quits from
 * PrintMove.
 */
#include "apps/tessik/AutoplayReport.h"

#include "apps/tessik/OnlineAutoplay.h"
#include "core/Engine/GameState/GameStateController.h"
#include "core/Online/Multiplayer/Photon/MultiplayerCommonManager.h"
#include "core/Online/PlayFab/Client/PlayFabClientAPI.h"
#include "core/Online/Stats/PlayFab/StatsPlayFabController.h"
#include "game/Engine/AI/AISettings.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTilesManager.h"
#include "game/Engine/Gameplay/EndGame/EndGameGamePiecesInARowModel.h"
#include "game/Engine/Gameplay/EndGame/EndGameTimedOutModel.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceSkinMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "game/Engine/Settings/GameSettingsManager.h"
#include "game/Online/Multiplayer/EndGameBoardsDifferModel.h"
#include "game/UI/Board/UIBoardMarksBehaviour.h"
#include "runtime/object/World.h"
#include "scenes/ComputerScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Tessik
{

using namespace Quorvel::Game::Tessik;

namespace
{
const char* RowName(Engine::GamePiecesInARowType _row)
{
    switch (_row)
    {
    case Engine::GamePiecesInARowType::Horizontal:
        return "a horizontal row";
    case Engine::GamePiecesInARowType::Vertical:
        return "a vertical row";
    case Engine::GamePiecesInARowType::Diagonal:
        return "a diagonal row";
    case Engine::GamePiecesInARowType::NotInARow:
        break;
    }
    // Serves NotInARow and any value outside the enum's listed ones, so the caller's %s gets a
    // string in every case.
    return "no row";
}

// A null player becomes "nobody", so callers can pass what an unset Ref gives straight to printf.
const char* NameOf(const Engine::PlayerController* _player)
{
    return _player == nullptr ? "nobody" : _player->MetaData()->PlayerName().c_str();
}

// The colour a player's pieces are drawn in, named by its strongest channel: the skins are set in the
// scene, so this stays true whatever colours a scene gives the seats.
const char* ColourOf(const Engine::PlayerController& _player)
{
    const auto& pieces = _player.MetaData()->GamePieces;
    // The first piece's skin stands for all of the player's pieces. With no pieces or no skin the
    // answer is "unknown", which MarkOf draws as 'U'.
    const Engine::PlayerPropsGamePieceSkinMetaData* skin =
        pieces.empty() ? nullptr : pieces.front()->MetaData()->Skin.Get();
    if (skin == nullptr)
        return "unknown";
    const Runtime::Color colour = skin->unSelectedColor;
    // Equal channels have no strongest one, so greys are split at the middle: 0.5 in each channel
    // is "white", 0.4 is "black".
    if (colour.r == colour.g && colour.g == colour.b)
        return colour.r >= 0.5f ? "white" : "black";
    // Ties go to green first and then to red: (1, 1, 0) is "green" and (1, 0, 1) is "red".
    if (colour.g >= colour.r && colour.g >= colour.b)
        return "green";
    return colour.r >= colour.b ? "red" : "blue";
}

// How a point is drawn on the text board: the first letter of its piece's colour, '.' when free.
char MarkOf(const Engine::LevelPropsTileData& _point)
{
    const Engine::PlayerPropsGamePieceController* piece = _point.GamePiece();
    const Engine::PlayerController* owner =
        piece == nullptr ? nullptr : piece->MetaData()->parentPlayer.Get();
    // Shifts the first letter to upper case, 'r' to 'R', which relies on ColourOf returning names
    // that start with a lower-case letter. A piece without a parentPlayer draws as '.', like a
    // free point.
    return owner == nullptr ? '.' : static_cast<char>(ColourOf(*owner)[0] - 'a' + 'A');
}
} // namespace

// The round's PlayersTurnManager and GameStateController must exist by now, as both are used
// without a check. The stats controller is optional.
void AutoplayReport::Awake()
{
    for (const auto& player : Engine::PlayersTurnManager::Instance()->Players())
    {
        PlayerController* mover = player.Get();
        // The unique_ptr keeps each callback at one address while the vector grows, so OnDestroy
        // can unsubscribe the very object that was subscribed here.
        auto& callback = turnEndedCallbacks.emplace_back(std::make_unique<TurnEndedCallback>(
            [this, mover](Runtime::EventSender, Engine::PlayerTurnEndedEventArgs& _args)
            { PrintMove(*mover, _args); }));
        mover->TurnEndedEvent.Subscribe(*callback);
        // Added in step with turnEndedCallbacks: index i means the same player in both vectors,
        // and OnDestroy depends on it.
        players.emplace_back(mover);
    }
    Quorvel::Core::Engine::GameStateController::Instance()->GameStateEndedEvent.Subscribe(
        gameStateEndedCallback);
    if (auto* stats = Quorvel::Core::Online::StatsPlayFabController::Instance())
        stats->GameOverServerUpdatedEvent.Subscribe(gameOverServerUpdatedCallback);
}

void AutoplayReport::OnDestroy()
{
    for (std::size_t i = 0; i < players.size(); ++i)
    {
        // A player can be gone before this component is, so a Ref that gives null is skipped. The
        // controllers below are looked up again and tested for the same reason.
        if (PlayerController* player = players[i].Get())
        {
            player->TurnEndedEvent.Unsubscribe(*turnEndedCallbacks[i]);
        }
    }
    if (auto* controller = Quorvel::Core::Engine::GameStateController::Instance())
    {
        controller->GameStateEndedEvent.Unsubscribe(gameStateEndedCallback);
    }
    if (auto* stats = Quorvel::Core::Online::StatsPlayFabController::Instance())
        stats->GameOverServerUpdatedEvent.Unsubscribe(gameOverServerUpdatedCallback);
}

void AutoplayReport::PrintMove(const PlayerController& _mover, const Engine::PlayerTurnEndedEventArgs& _args)
{
    if (moves == 0)
        PrintSeats();
    ++moves;
    const Engine::PlayerPropsGamePieceController* piece = _args.GamePiece();
    // A turn that ends with no piece, or with a piece on no tile, still counts towards the cap but
    // prints no move line.
    const Engine::LevelPropsTileData* tile = piece == nullptr ? nullptr : piece->MetaData()->TileData;
    if (tile != nullptr)
    {
        const Engine::CellPosition to = tile->CellPosition();
        // try_emplace inserts only when the piece is new. For a known piece it leaves the old cell
        // in place, so a move from (0, 0) to (1, 1) can print both ends.
        const auto [from, deployed] = pieceCells.try_emplace(piece, to);
        if (deployed)
            std::printf("move %d: %s \u2192 (%d, %d)\n", moves, NameOf(&_mover), to.x, to.y);
        else
            std::printf("move %d: %s (%d, %d) \u2192 (%d, %d)\n", moves, NameOf(&_mover), from->second.x,
                        from->second.y, to.x, to.y);
        // Has to come after the printing, which still reads the old cell through from.
        from->second = to;
    }
    // Tested after the move's own line, so move 200 is still shown before the draw is called.
    if (moves >= moveCap)
    {
        std::printf("result: draw, nobody won in %d moves\n", moveCap);
        PrintBoard();
        World().RequestQuit();
    }
}

void AutoplayReport::PrintResult(const Quorvel::Core::Engine::GameStateEndedEventArgs& _args)
{
    // The model's dynamic type selects the wording. dynamic_cast of a null pointer gives null, so
    // an ending without a model falls through to the last branch.
    const auto* reason = _args.EndGame().get();
    if (const auto* row = dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(reason))
    {
        std::printf("result: %s wins with %s after %d moves\n", NameOf(row->Player.Get()),
                    RowName(row->RowType), moves);
        PrintBoard();
        // If the model names no player, the result line says "nobody" and the winning row is left
        // out.
        if (const PlayerController* winner = row->Player.Get())
            PrintWinningRow(*winner, row->RowType);
    }
    else if (const auto* timedOut = dynamic_cast<const Engine::EndGameTimedOutModel*>(reason))
    {
        std::printf("result: %s wins, the opponent ran out of time after %d moves\n",
                    NameOf(timedOut->Player.Get()), moves);
    }
    else if (dynamic_cast<const Online::Multiplayer::EndGameBoardsDifferModel*>(reason) != nullptr)
    {
        std::printf("result: draw, the two boards differed after %d moves\n", moves);
    }
    else
    {
        std::printf("result: the round ended after %d moves\n", moves);
    }
    // The row branch has already printed its board, ahead of the winning row. The other endings
    // get theirs here.
    if (dynamic_cast<const Engine::EndGameGamePiecesInARowModel*>(reason) == nullptr)
        PrintBoard();
    std::fflush(stdout);
    roundOver = true;
}

void AutoplayReport::PrintSeats() const
{
    const PlayerController* starting = Engine::PlayersTurnManager::Required().StartingPlayer();
    for (const auto& player : players)
    {
        if (const PlayerController* seat = player.Get())
            std::printf("seat: %s plays %s%s\n", NameOf(seat), ColourOf(*seat),
                        seat == starting ? " and moves first" : "");
    }
}

// Row by row from the top (the highest y), each point as MarkOf draws it; a cell with no point is blank.
void AutoplayReport::PrintBoard()
{
    const auto& points = Engine::LevelPropsTilesManager::Required().TileList();
    if (points.empty())
        return;
    // Both corners start from a real point, not from zero, so the box doesn't stretch to (0, 0)
    // when no point lies there.
    Engine::CellPosition low = points.front()->CellPosition();
    Engine::CellPosition high = low;
    for (const Engine::LevelPropsTileData* point : points)
    {
        const Engine::CellPosition cell = point->CellPosition();
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y), 0};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y), 0};
    }
    // Both ends count: x from -1 to 1 is 3 cells, which makes each row 2 + 2 * 3 = 8 characters.
    const int width = high.x - low.x + 1;
    // Each row: two leading spaces, then a space before each cell's mark.
    std::vector<std::string> rows(static_cast<std::size_t>(high.y - low.y + 1),
                                  std::string(static_cast<std::size_t>(2 + 2 * width), ' '));
    for (const Engine::LevelPropsTileData* point : points)
    {
        const Engine::CellPosition cell = point->CellPosition();
        // Subtracting from high.y puts the top row at index 0. With x from -1 to 1 the marks land
        // at 3, 5 and 7, the last index of an 8-character row.
        rows[static_cast<std::size_t>(high.y - cell.y)][static_cast<std::size_t>(3 + 2 * (cell.x - low.x))] =
            MarkOf(*point);
    }
    std::printf("board:\n");
    for (const std::string& row : rows)
        std::printf("%s\n", row.c_str());
}

void AutoplayReport::PrintWinningRow(const PlayerController& _winner, Engine::GamePiecesInARowType _rowType)
{
    std::vector<Engine::CellPosition> cells;
    for (const auto& piece : _winner.MetaData()->GamePieces)
    {
        // Pieces that stand on no tile have no cell to offer and are left out.
        if (const Engine::LevelPropsTileData* tile = piece->MetaData()->TileData)
            cells.push_back(tile->CellPosition());
    }
    const int rowLength = Engine::GameSettingsManager::Required().Settings().WinRowCount();
    std::string line = "winning row:";
    for (const Engine::CellPosition cell : UI::UIBoardMarksBehaviour::WinningRow(cells, _rowType, rowLength))
        line += " (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")";
    std::printf("%s\n", line.c_str());
}

void AutoplayReport::Update()
{
    if (!roundOver)
        return;
    // One frame with a call in flight starts the count again: after 29 quiet frames and a busy
    // one, another 30 quiet frames are needed.
    idleFrames = Quorvel::Core::Online::PlayFabClientAPI::CallsInFlight() == 0 ? idleFrames + 1 : 0;
    if (idleFrames >= onlineIdleFrames)
        World().RequestQuit();
}

void AutoplayReport::HandleGameOverServerUpdated(
    Runtime::EventSender, Quorvel::Core::Online::StatsPlayFabGameOverServerUpdatedEventArgs&)
{
    // Only prints. The quit in Update depends on the calls in flight and not on this event, so a
    // round without such an update still ends.
    std::printf("online: game-over statistics recorded\n");
    std::fflush(stdout);
}

bool StartAutoplay(Runtime::World& _world, const std::string& _lan)
{
    // Each line as it happens, also into a file or a pipe, for whoever follows the run.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // A multiplayer manager without a turn manager marks an online lobby. This test has to come
    // first, because the next one treats a missing turn manager as an error.
    if (Quorvel::Core::Online::Multiplayer::MultiplayerCommonManager::Instance() != nullptr &&
        Engine::PlayersTurnManager::Instance() == nullptr)
    {
        _world.CreateGameObject("OnlineAutoplay").AddComponent<OnlineAutoplay>().lan = _lan;
        return true;
    }
    if (Engine::PlayersTurnManager::Instance() == nullptr ||
        Quorvel::Core::Engine::GameStateController::Instance() == nullptr)
    {
        std::fprintf(stderr, "tessik: --autoplay needs a scene with a round (Versus3x3, Computer3x3, ...) or "
                             "an online lobby\n");
        return false;
    }
    // _lan plays no part from here on, as only the lobby path passes it along.
    Scenes::HandHumanSeatsToComputer(_world, Engine::AISettings{});
    _world.CreateGameObject("Autoplay").AddComponent<AutoplayReport>();
    return true;
}

} // namespace Tessik
