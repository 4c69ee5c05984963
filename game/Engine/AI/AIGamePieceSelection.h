#pragma once

#include "game/Engine/AI/AIDecisionContext.h"
#include "game/Engine/AI/BestMoveProperties.h"
#include "game/Engine/AI/CancellationToken.h"

#include <optional>
#include <random>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The computer's choice of the piece to pick up, as functions of a board snapshot. The piece
// behaviour runs these: the searches on a worker, the choices on the main thread once the
// worker's list is published.
class AIGamePieceSelection
{
public:
    struct OnBoardMove
    {
        AIPieceRef piece;
        int target = AIBoardSnapshot::NotOnBoard; // the point SelectedTile is set to
    };

    // The AI's first piece, in piece order, that is not on the board; -1 if none.
    static int FirstPieceWithoutTile(const AIBoardSnapshot& _snapshot);

    // The best move of each given piece, searched for _playerController (who decides the side
    // of the search) while the pieces move in the AI's colour. In the order the pieces
    // finished; throws AISearchCancelledError when a search found its flag set.
    static BestMoves GetBestMovesOnBoardPhase(const AIDecisionContext& _context, int _playerController,
                                              const std::vector<AIPieceRef>& _gamePieces,
                                              const CancellationToken& cancellationToken);

    // The last piece of the deploy phase: the point to place it on when the opponents' look-ahead
    // finds a line that ends in a win for the other side, else none.
    static std::optional<int> LookAheadTile(const AIBoardSnapshot& _snapshot,
                                            const std::vector<BestMoveProperties>& _candidates,
                                            const AIMinMaxScoreValues& _values);

    // The on-board choice between the AI's candidates; none when there are none.
    static std::optional<OnBoardMove> ChooseOnBoardMove(const AIBoardSnapshot& _snapshot,
                                                        const std::vector<BestMoveProperties>& _candidates,
                                                        const AIMinMaxScoreValues& _values);

    // A random piece among those that can move, and a random one of its free neighbours; none
    // when no piece can move.
    static std::optional<OnBoardMove> RandomOnBoardMove(const AIBoardSnapshot& _snapshot,
                                                        std::mt19937& _random);
};

} // namespace Quorvel::Game::Tessik::Engine
