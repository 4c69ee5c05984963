#pragma once

#include "game/Engine/AI/AIBoardSnapshot.h"
#include "game/Engine/AI/AIDecisionContext.h"
#include "runtime/object/Ref.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

class IAIMinMaxBoardStatesManager;
class LevelPropsTileData;
class PlayerController;
class PlayerPropsGamePieceController;

// The live round as one computer decision sees it: the snapshot its workers read, taken on the main
// thread before any of them starts, and the way back from the snapshot's piece and point indices
// to the scene's pieces and points, which only the main thread follows.
class AISceneSnapshot
{
public:
    // The board, the players in turn order and their pieces, seen by _aiPlayer. Main thread.
    static AISceneSnapshot Take(const PlayerController& _aiPlayer);

    const AIBoardSnapshot& Snapshot() const { return snapshot; }
    // What a worker of the decision gets: this snapshot, the scene's AI settings, _manager's scores
    // and the game's log. Main thread.
    AIDecisionContext Context(const IAIMinMaxBoardStatesManager& _manager) const;

    // The scene's piece for a snapshot piece; none once it was destroyed.
    PlayerPropsGamePieceController* Piece(AIPieceRef _piece) const;
    // Every piece of _player, in its piece order.
    std::vector<AIPieceRef> PiecesOf(int _player) const;
    // The point for a point index; none for NotOnBoard.
    LevelPropsTileData* Tile(int _cell) const;
    // The point index of a point; NotOnBoard for none.
    int CellOf(const LevelPropsTileData* _tile) const;

private:
    AIBoardSnapshot snapshot;
    std::vector<std::vector<Runtime::Ref<PlayerPropsGamePieceController>>> pieces;
};

} // namespace Quorvel::Game::Tessik::Engine
