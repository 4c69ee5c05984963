#pragma once

#include "game/Engine/AI/AIBoardState.h"
#include "game/Engine/AI/AIMinMaxScoreValues.h"
#include "game/Engine/BoardGeometry.h"

namespace Quorvel::Game::Tessik::Engine
{

// A node's static score from its own board: a win of either side is terminal; otherwise two in
// a row for a side, the maximizer's test first.
//
// The generators keep each colour's row tests with the node and pass them to its children, so
// a child tests again only the colour its move changed.
class AIMinMaxNodeScoring
{
public:
    struct Score
    {
        std::int32_t value;
        bool terminal;
    };

    // Each colour's row tests on one board.
    struct BoardRows
    {
        BoardGeometry::RowTests green;
        BoardGeometry::RowTests red;
    };

    static BoardRows TestBoard(const BoardGeometry& _geometry, std::int32_t _winRowCount, AIBoardState _board)
    {
        return {_geometry.TestRows(_board.green, _winRowCount), _geometry.TestRows(_board.red, _winRowCount)};
    }

    // The tests of _child, reusing _parent's for a colour whose pieces did not change.
    static BoardRows TestChild(const BoardGeometry& _geometry, std::int32_t _winRowCount, AIBoardState _child,
                               AIBoardState _parent, const BoardRows& _parentRows)
    {
        return {_child.green == _parent.green ? _parentRows.green
                                              : _geometry.TestRows(_child.green, _winRowCount),
                _child.red == _parent.red ? _parentRows.red : _geometry.TestRows(_child.red, _winRowCount)};
    }

    static Score FromRows(const AIMinMaxScoreValues& _values, const BoardRows& _rows,
                          GamePieceColor _maximizerColor)
    {
        const bool maximizerIsGreen = _maximizerColor == GamePieceColor::Green;
        const BoardGeometry::RowTests maximizer = maximizerIsGreen ? _rows.green : _rows.red;
        const BoardGeometry::RowTests minimizer = maximizerIsGreen ? _rows.red : _rows.green;
        if (maximizer.win)
        {
            return {_values.maximizerWinValue, true};
        }
        if (minimizer.win)
        {
            return {_values.minimizerWinValue, true};
        }
        if (maximizer.aligned)
        {
            return {_values.maximizerAlignedValue, false};
        }
        if (minimizer.aligned)
        {
            return {_values.minimizerAlignedValue, false};
        }
        return {_values.neutralValue, false};
    }

    static Score ScoreBoard(const BoardGeometry& _geometry, const AIMinMaxScoreValues& _values,
                            std::int32_t _winRowCount, AIBoardState _board, GamePieceColor _maximizerColor)
    {
        return FromRows(_values, TestBoard(_geometry, _winRowCount, _board), _maximizerColor);
    }
};

} // namespace Quorvel::Game::Tessik::Engine
