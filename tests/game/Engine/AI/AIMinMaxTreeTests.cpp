/*
 * Checks the trees that the two phase generators build on 3 x 3 boards where three in a row wins.
 * A board picture becomes a root node, GenerateStates scores that root and hangs its successors
 * below it, and the test then walks the result through Children and Height. Growth is stopped in
 * turn by the budget, the depth, a finished board, a cancelled token and a capped arena. The node
 * counter is shared by all nodes, so two tests take its difference around a call, while the last
 * one relies on the generation resetting it.
 */
#include "game/Engine/AI/AIMinMaxDeployPhaseGenerator.h"
#include "game/Engine/AI/AIMinMaxOnBoardPhaseGenerator.h"
#include "game/Engine/AI/AIMinMaxPreGeneration.h"

#include <bit>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Node = AIMinMaxBoardGameStateNode;
using Color = GamePieceColor;

// A 3 x 3 board from a picture, top row first: G green, R red, . empty.
AIBoardState Board(const BoardGeometry& _geometry, const char* _rows)
{
    AIBoardState board;
    for (int row = 0; row < _geometry.Side(); ++row)
    {
        for (int x = 0; x < _geometry.Side(); ++x)
        {
            const char c = _rows[row * _geometry.Side() + x];
            // Rows run down the picture while y runs up the board, so row 2, column 1 is the point
            // (1, -2, 0). Black is the colour of an empty point.
            const int index = _geometry.IndexOf({x, -row, 0});
            board = board.With(index, c == 'G' ? Color::Green : c == 'R' ? Color::Red : Color::Black);
        }
    }
    return board;
}

// Follows the sibling links from the front of nextMoves and keeps their order, which the check of
// Green before Red at each point depends on.
std::vector<const Node*> Children(const Node* _node)
{
    std::vector<const Node*> children;
    for (const Node* child = _node->nextMoves.Front(); child != nullptr; child = child->NextSibling())
    {
        children.push_back(child);
    }
    return children;
}

// Counts the levels below a node: a leaf gives 0, a root with children but no grandchildren gives
// 1.
int Height(const Node* _node)
{
    int height = 0;
    for (const Node* child : Children(_node))
    {
        height = std::max(height, 1 + Height(child));
    }
    return height;
}

class AIMinMaxTreeTest : public ::testing::Test
{
protected:
    // The declaration order matters: rules copies in the geometry and both generators are built
    // from rules, so each must be initialized before the next.
    std::shared_ptr<const BoardGeometry> geometry = BoardGeometry::Create({3, 3});
    AIGenerationRules rules{geometry, 3, {}};
    AIMinMaxDeployPhaseGenerator deploy{rules};
    AIMinMaxOnBoardPhaseGenerator onBoard{rules};
    AIMinMaxNodeArena arena;
    CancellationToken token;

    Node* Root(AIBoardState _board, AICompactTileState _move = {})
    {
        // The neutral value is only a starting score; GenerateStates replaces it with the score of
        // the board, as the first test shows.
        return arena.New(nullptr, rules.values.neutralValue, _move, _board);
    }
    Node* Deploy(const char* _rows, int _budget, int _depth)
    {
        Node* root = Root(Board(*geometry, _rows));
        deploy.GenerateStates(arena, root, root->cell, Color::Green, _budget, _depth, token);
        return root;
    }
};

TEST_F(AIMinMaxTreeTest, ScoresComeFromTheNodesOwnBoard)
{
    // A finished row scores 10 or -10 and an open pair 5 or -5, with Green on the positive side.
    // The third case has a pair for both colours and Green's counts; in the fourth Green's two
    // pieces have a gap between them, so Red's adjacent pair gives -5.
    const struct
    {
        const char* board;
        int value;
        bool terminal;
    } cases[] = {
        {"GGG"
         "RRR"
         "...",
         10, true}, // both sides have a row: the maximizer's test wins
        {"RRR"
         "G.G"
         "G..",
         -10, true},
        {"GG."
         "..."
         "RR.",
         5, false},
        {"G.G"
         "..."
         "RR.",
         -5, false},
        {"G.."
         "..R"
         "...",
         0, false},
    };
    for (const auto& c : cases)
    {
        // Budget and depth are both 1, so an empty child list can only come from a finished row;
        // every board here still has free points.
        const Node* root = Deploy(c.board, 1, 1);
        EXPECT_EQ(root->value, c.value) << c.board;
        EXPECT_EQ(root->nextMoves.IsEmpty(), c.terminal) << c.board;
    }
}

TEST_F(AIMinMaxTreeTest, DeployOffersBothColoursOnEveryFreePoint)
{
    const Node* root = Deploy("G.."
                              ".R."
                              "...",
                              1, 1);
    const auto children = Children(root);
    // Two of the nine points are taken, which leaves 7 free points with 2 colours each: 14
    // children.
    ASSERT_EQ(children.size(), 14u);
    // Grouping by point leaves the order of the points open and checks only the order of the two
    // colours within one point.
    std::map<int, std::vector<Color>> colorsByPoint;
    for (const Node* child : children)
    {
        EXPECT_EQ(child->parent, root);
        EXPECT_EQ(child->boardState,
                  root->boardState.With(child->cell.cellIndex, child->cell.gamePieceColor));
        colorsByPoint[child->cell.cellIndex].push_back(child->cell.gamePieceColor);
    }
    ASSERT_EQ(colorsByPoint.size(), 7u);
    for (const auto& [point, colors] : colorsByPoint)
    {
        EXPECT_EQ(colors, (std::vector<Color>{Color::Green, Color::Red})) << "point " << point;
    }
}

TEST_F(AIMinMaxTreeTest, DeployStopsAtBudgetDepthAndFullBoards)
{
    // No row, column or diagonal of this full board has a single colour, so it is the lack of free
    // points that stops the generation, not a win.
    EXPECT_TRUE(Deploy("GRG"
                       "RGR"
                       "RGR",
                       5, 5)
                    ->nextMoves.IsEmpty());
    // With either limit at 0 no child is built, yet the root is still scored: the open green pair
    // gives 5.
    for (const auto& [budget, depth] : {std::pair{0, 5}, std::pair{5, 0}})
    {
        const Node* root = Deploy("GG."
                                  "..."
                                  "...",
                                  budget, depth);
        EXPECT_TRUE(root->nextMoves.IsEmpty());
        EXPECT_EQ(root->value, 5);
    }
    // The smaller limit decides the height: budget 2 with depth 3 and budget 3 with depth 2 both
    // end after two levels.
    EXPECT_EQ(Height(Deploy("G.."
                            "..."
                            "..R",
                            2, 3)),
              2);
    EXPECT_EQ(Height(Deploy("G.."
                            "..."
                            "..R",
                            3, 2)),
              2);
}

TEST_F(AIMinMaxTreeTest, DeployFromOneFreePointBuildsExactlyTwoNodes)
{
    Node* root = Root(Board(*geometry, "GRG"
                                       "RRG"
                                       "GG."));
    // Read after the root is made, so the difference counts only the children: one free point in
    // two colours gives 2.
    const int before = Node::InstanceCount();
    deploy.GenerateStates(arena, root, root->cell, Color::Green, 1, 1, token);
    EXPECT_EQ(Node::InstanceCount() - before, 2);
}

TEST_F(AIMinMaxTreeTest, CancelledBeforeTheCallStillScoresAndBuildsEachLoopsFirstCandidate)
{
    token.Cancel();
    const Node* root = Deploy("..."
                              ".G."
                              "..R",
                              3, 3);
    EXPECT_EQ(root->value, 0);
    // Every loop builds its first candidate, (0, 0), in both colours. Iterations that were already
    // running when the first one broke may complete too, so only the serial levels (from the
    // third on) are held to exactly one candidate.
    const int first = geometry->IndexOf({0, 0, 0});
    // A std::function rather than auto, because the lambda has to call itself by name for the
    // levels below.
    const std::function<void(const Node*, int)> expectFirstCandidate = [&](const Node* _node, int _level)
    {
        const auto children = Children(_node);
        // Level 3 has used up the budget of 3, and a score of 10 or -10 is a finished row; neither
        // kind of node may have children.
        if (_level == 3 || _node->value == 10 || _node->value == -10)
        {
            EXPECT_TRUE(children.empty());
            return;
        }
        // On a path that has already filled the first point the loop has nothing to build there,
        // so 0 children are expected for it instead of 2.
        const bool firstPointFree = ((_node->boardState.Occupied() >> first) & 1u) == 0;
        std::vector<Color> firstColors;
        for (const Node* child : children)
        {
            if (child->cell.cellIndex == first)
            {
                firstColors.push_back(child->cell.gamePieceColor);
            }
            expectFirstCandidate(child, _level + 1);
        }
        EXPECT_EQ(firstColors.size(), firstPointFree ? 2u : 0u);
        if (_level == 2)
        {
            // At this level no other point may appear: the node has both colours of the first
            // point, or no children at all if that point is taken.
            EXPECT_EQ(children.size(), firstColors.size());
        }
    };
    expectFirstCandidate(root, 0);
}

TEST_F(AIMinMaxTreeTest, OnBoardRootMovesOnlyTheGivenPiece)
{
    const AIBoardState board = Board(*geometry, "G.R"
                                                ".R."
                                                "G.G");
    const int piece = geometry->IndexOf({0, 0, 0});
    // Moved as Red although its point holds Green: the caller's colour counts.
    Node* root = Root(board, {static_cast<std::uint8_t>(piece), Color::Red});
    onBoard.GenerateStates(arena, root, root->cell, Color::Green, 1, 20, token);
    const auto children = Children(root);
    std::vector<int> targets;
    for (const Node* child : children)
    {
        EXPECT_EQ(child->cell.gamePieceColor, Color::Red);
        EXPECT_EQ(child->boardState.ColorAt(piece), Color::Black);
        // A slide fills the target and empties the starting point, so the number of pieces stays
        // the same.
        EXPECT_EQ(child->boardState, board.With(child->cell.cellIndex, Color::Red).With(piece, Color::Black));
        EXPECT_TRUE(child->nextMoves.IsEmpty()) << "a budget of 1 builds one level whatever the depth";
        targets.push_back(child->cell.cellIndex);
    }
    // Sorting removes the dependence on child order. The corner's other neighbour, the centre, is
    // taken, which leaves two targets; the expected list relies on (0, -1) having a lower index
    // than (1, 0).
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<int>{geometry->IndexOf({0, -1, 0}), geometry->IndexOf({1, 0, 0})}));
}

TEST_F(AIMinMaxTreeTest, OnBoardBelowTheRootTheOtherSideMoves)
{
    const AIBoardState board = Board(*geometry, "G.R"
                                                "..."
                                                "R.G");
    const int piece = geometry->IndexOf({0, 0, 0});
    Node* root = Root(board, {static_cast<std::uint8_t>(piece), Color::Green});
    // The depth is 0 and two levels are still expected: here the budget alone sets the height,
    // unlike in the placement generator, where depth 0 builds nothing.
    onBoard.GenerateStates(arena, root, root->cell, Color::Green, 2, 0, token);
    ASSERT_FALSE(root->nextMoves.IsEmpty());
    for (const Node* child : Children(root))
    {
        ASSERT_FALSE(child->nextMoves.IsEmpty());
        for (const Node* grandChild : Children(child))
        {
            EXPECT_EQ(grandChild->cell.gamePieceColor, Color::Red);
            // Red had two pieces and still has two, so the reply was a slide and not a placement.
            EXPECT_EQ(std::popcount(grandChild->boardState.red), 2);
        }
    }

    // All three neighbours of the corner are red, so the piece cannot move and the root stays a
    // leaf despite a budget of 3.
    Node* blocked = Root(Board(*geometry, "GR."
                                          "RR."
                                          "..."),
                         {static_cast<std::uint8_t>(piece), Color::Green});
    onBoard.GenerateStates(arena, blocked, blocked->cell, Color::Green, 3, 3, token);
    EXPECT_TRUE(blocked->nextMoves.IsEmpty());
}

TEST_F(AIMinMaxTreeTest, ArenaCapPrunesGenerationLikeATimeOut)
{
    // The cap counts whole 2 MiB chunks, which several threads may take at once, and the pruned
    // generation still finishes the subtrees it has begun.
    constexpr std::int64_t Cap = std::int64_t{4} << 20;
    AIMinMaxNodeArena capped(Cap);
    Node* root = capped.New(nullptr, 0, {}, {});
    const int before = Node::InstanceCount();
    // From an empty board the sixth level alone would hold 18 * 16 * 14 * 12 * 10 * 8 = 3,870,720
    // nodes if no finished row cut a branch, so a count below a million shows that the cap took
    // effect.
    deploy.GenerateStates(capped, root, root->cell, Color::Green, 6, 6, token);
    const int built = Node::InstanceCount() - before;
    EXPECT_TRUE(capped.Exhausted());
    EXPECT_FALSE(root->nextMoves.IsEmpty());
    EXPECT_LT(built, 1000000) << "the full tree holds millions of nodes";
    EXPECT_LT(capped.ReservedBytes(), 16 * Cap);
}
} // namespace

namespace
{
TEST(AIMinMaxPreGeneration, OneTreeBelowEveryFirstPlacement)
{
    GameSettings settings;
    settings.gamePiecesPerPlayer = 1; // two placements below each root
    const AIMinMaxDeployPhaseGenerator generator({BoardGeometry::Create({3, 3}), 3, {}});
    // Plants a wrong count, so that the total at the end can match only if the generation resets
    // the counter itself.
    AIMinMaxBoardGameStateNode::InstanceCount(12345);
    const auto forest = AIMinMaxPreGeneration::GenerateStates(generator, settings, {});
    ASSERT_EQ(forest.boardStates.size(), 9u);
    std::vector<int> cells;
    for (const auto* root : forest.boardStates)
    {
        // The first placement is made in Green only, which gives 9 roots and not 18.
        EXPECT_EQ(root->boardState, AIBoardState{}.With(root->cell.cellIndex, Color::Green));
        // Eight points are left, in two colours each. A row needs three pieces, so it cannot
        // appear before the last level and no branch is cut short.
        EXPECT_EQ(root->nextMoves.Count(), 16);
        cells.push_back(root->cell.cellIndex);
    }
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Reset first: 9 roots, 16 children each, 14 grandchildren each.
    EXPECT_EQ(AIMinMaxBoardGameStateNode::InstanceCount(), 9 * (1 + 16 + 16 * 14));
}
} // namespace
