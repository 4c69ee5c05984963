#pragma once

#include "game/Engine/AI/AIBoardState.h"
#include "game/Engine/AI/AIMinMaxScoreValues.h"
#include "game/Engine/BoardGeometry.h"

namespace Quorvel::Game::Tessik::Engine
{

// A node's static score from its own board: a win of either side is terminal; otherwise two in
// a row for a side, the maximizer's test first.
class AIMinMaxNodeScoring
{
public:
    struct Score
    {
        std::int32_t value;
        bool terminal;
    };

    static Score ScoreBoard(const BoardGeometry& _geometry, const AIMinMaxScoreValues& _values,
                            std::int32_t _winRowCount, AIBoardState _board, GamePieceColor _maximizerColor)
    {
        const BoardGeometry::CellMask maximizer = _board.PiecesOf(_maximizerColor);
        const BoardGeometry::CellMask minimizer = _board.Occupied() & ~maximizer;
        if (_geometry.HasRow(maximizer, _winRowCount))
        {
            return {_values.maximizerWinValue, true};
        }
        if (_geometry.HasRow(minimizer, _winRowCount))
        {
            return {_values.minimizerWinValue, true};
        }
        if (_geometry.HasRow(maximizer, 2))
        {
            return {_values.maximizerAlignedValue, false};
        }
        if (_geometry.HasRow(minimizer, 2))
        {
            return {_values.minimizerAlignedValue, false};
        }
        return {_values.neutralValue, false};
    }
};

} // namespace Quorvel::Game::Tessik::Engine
