/*
 * Records moves by comparison: the turn start stores where each of the player's pieces stands, and
 * the turn end appends the piece whose tile differs to a history. MovesToTakeBack walks that
 * history from its newest entry to decide how many moves may go, and both CanTakeBack and TakeBack
 * rely on it. TakeBack undoes them newest first and then hands the turn back through
 * PlayersTurnManager.
 */
#include "game/Engine/Gameplay/TakeBackManager.h"

#include "core/Engine/GameState/GameStateManager.h"
#include "game/Engine/Board/LevelPropsTileController.h"
#include "game/Engine/Board/LevelPropsTileData.h"
#include "game/Engine/Board/LevelPropsTileMetaData.h"
#include "game/Engine/Gameplay/GameplayController.h"
#include "game/Engine/Gameplay/GameplayManager.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceController.h"
#include "game/Engine/Pieces/PlayerPropsGamePieceMetaData.h"
#include "game/Engine/Players/PlayerController.h"
#include "game/Engine/Players/PlayerMetaData.h"
#include "game/Engine/Players/PlayersTurnManager.h"
#include "runtime/object/GameObject.h"

#include <algorithm>

namespace Quorvel::Game::Tessik::Engine
{

TakeBackManager::TakeBackManager()
    : turnStarted([this](Runtime::EventSender _sender, GameplayTurnStartedEventArgs& _args)
                  { HandleTurnStarted(_sender, _args); }),
      turnEnded([this](Runtime::EventSender _sender, GameplayTurnEndedEventArgs& _args)
                { HandleTurnEnded(_sender, _args); })
{
}

void TakeBackManager::Start()
{
    ManagerBaseSingleton::Start();
    GameplayController& gameplay = GameplayController::Required();
    gameplay.TurnStartedEvent.Subscribe(turnStarted);
    gameplay.TurnEndedEvent.Subscribe(turnEnded);
    subscribed = true;
}

void TakeBackManager::OnDestroy()
{
    // The hub may be destroyed first, and Start may never have run. When both are present the
    // callbacks must be removed, since they capture this.
    if (auto* gameplay = GameplayController::Instance(); gameplay != nullptr && subscribed)
    {
        gameplay->TurnStartedEvent.Unsubscribe(turnStarted);
        gameplay->TurnEndedEvent.Unsubscribe(turnEnded);
    }
    ManagerBaseSingleton::OnDestroy();
}

void TakeBackManager::HandleTurnStarted(Runtime::EventSender, GameplayTurnStartedEventArgs& _args)
{
    atTurnStart.clear();
    for (const auto& piece : _args.Player()->MetaData()->GamePieces)
    {
        atTurnStart.push_back({piece, piece->MetaData()->TileData, piece->Transform().LocalPosition()});
    }
}

void TakeBackManager::HandleTurnEnded(Runtime::EventSender, GameplayTurnEndedEventArgs& _args)
{
    // A turn that ends with no piece on a different tile matches nothing and leaves no entry in
    // the history.
    const auto moved =
        std::ranges::find_if(atTurnStart, [](const PieceAtTurnStart& _start)
                             { return _start.piece && _start.piece->MetaData()->TileData != _start.tile; });
    if (moved != atTurnStart.end())
    {
        // The phase the move was made in: the last placement ends before the sliding phase starts.
        moves.push_back({_args.Player(), *moved, GameplayManager::Required().Phase()});
    }
    // Cleared so that a second turn end without a new start cannot record the same move twice.
    atTurnStart.clear();
}

bool TakeBackManager::IsPerson(const PlayerController* _player) const
{
    return std::ranges::any_of(people, [&](const auto& _person) { return _person.Get() == _player; });
}

std::size_t TakeBackManager::MovesToTakeBack() const
{
    const auto* gameState = Core::Engine::GameStateManager::Instance();
    const auto* turns = PlayersTurnManager::Instance();
    if (gameState == nullptr || gameState->State() != Core::Engine::GameState::Started || turns == nullptr ||
        !IsPerson(turns->ActivePlayer()))
    {
        return 0;
    }
    // A piece still sliding means the active player has already set off a move that is not in the
    // history yet.
    for (const auto& piece : turns->ActivePlayer()->MetaData()->GamePieces)
    {
        if (piece->MetaData()->IsInMotion)
        {
            return 0;
        }
    }
    const IGamePhase* phase = GameplayManager::Required().Phase();
    for (std::size_t count = 1; count <= moves.size(); ++count)
    {
        const Move& move = moves[moves.size() - count];
        // One move from another phase blocks the whole take-back, even if it is the computer's
        // reply and the person's move before it would qualify.
        if (move.phase != phase || !move.mover)
        {
            return 0;
        }
        // Against the computer, the history person, computer gives 2: the reply is passed over and
        // the person's move stops the walk. Between two people the newest move already stops it at
        // 1.
        if (IsPerson(move.mover.Get()))
        {
            return count;
        }
    }
    return 0;
}

bool TakeBackManager::CanTakeBack() const
{
    return MovesToTakeBack() > 0;
}

void TakeBackManager::TakeBack()
{
    const std::size_t count = MovesToTakeBack();
    if (count == 0)
    {
        return;
    }
    PlayerController* person = nullptr;
    for (std::size_t i = 0; i < count; ++i)
    {
        // Ends as the mover of the oldest move undone, which is a person because the count stops
        // at one.
        person = moves.back().mover.Get();
        Undo(moves.back());
        moves.pop_back();
    }
    // The last mover still in the history, or null when the round is back at its first move.
    PlayerController* previous = moves.empty() ? nullptr : moves.back().mover.Get();
    PlayersTurnManager::Required().TakeBackTurn(*person, previous);
}

// The piece goes back where it stood when its turn started, and the records lose the move.
void TakeBackManager::Undo(const Move& _move)
{
    PlayerPropsGamePieceController& piece = *_move.from.piece;
    PlayerPropsGamePieceMetaData& pieceData = *piece.MetaData();
    // Vacate before refilling, and newest move first: if a piece left point 3 and the reply moved
    // onto 3, undoing the reply empties 3 before the first piece returns. The other way round, the
    // reply's undo would clear the returned piece from the tile.
    if (pieceData.TileData != nullptr)
    {
        pieceData.TileData->GamePiece(nullptr);
    }
    pieceData.TileData = _move.from.tile;
    if (_move.from.tile != nullptr)
    {
        _move.from.tile->GamePiece(&piece);
    }
    piece.Transform().LocalPosition(_move.from.localPosition);

    PlayerMetaData& mover = *_move.mover->MetaData();
    if (!mover.PlayerMoves.empty())
    {
        mover.PlayerMoves.pop_back();
    }
    // The move being undone is still the last entry, so the search starts one before it. With
    // moves A1, B1, A2, undoing A2 finds A1, whose piece becomes A's last played one again; with
    // no earlier move it becomes null.
    const auto earlier =
        std::ranges::find_if(moves.rbegin() + 1, moves.rend(),
                             [&](const Move& _earlier) { return _earlier.mover == _move.mover; });
    mover.LastPlayedPiece = earlier == moves.rend() ? nullptr : earlier->from.piece.Get();
    auto& boardStates = LevelPropsTileController::Required().MetaData()->BoardStates;
    if (!boardStates.empty())
    {
        boardStates.pop_back();
    }
}

} // namespace Quorvel::Game::Tessik::Engine
