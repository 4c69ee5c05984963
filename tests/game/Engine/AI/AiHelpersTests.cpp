/*
 * Checks how a move is picked from a finished tree, using small trees whose scores are set by
 * hand. Add links each node below its parent, and the searches then run over that tree for the
 * maximizer or the minimizer and report both a chosen node and the end of its line. GetBestMove
 * looks for one side's best node, UnWindingBestMoveGameState weighs the maximizer's line against
 * the minimizer's, and the two phase searches give the final choice. The remaining tests cover
 * cancellation, finding a board in a forest and turning a snapshot into a board.
 */
#include "game/Engine/AI/AIMinMaxNodeArena.h"
#include "game/Engine/AI/AiHelpers.h"

#include <gtest/gtest.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_group.h>
#include <string>

namespace
{
using namespace Quorvel::Game::Tessik::Engine;
using Node = AIMinMaxBoardGameStateNode;

// The same scale is passed to every search: these two end a line, while the 5 and -5 in the trees
// are better or worse positions that leave it open.
constexpr std::int32_t MaxWin = 10;
constexpr std::int32_t MinWin = -10;
constexpr std::int32_t Neutral = 0;

// Hand-built trees: boards only tell nodes apart, so each gets a distinct one.
class AiHelpersTest : public ::testing::Test
{
protected:
    AIMinMaxNodeArena arena;
    CancellationToken token;
    std::uint32_t nextBoard = 0;

    // Children are appended in call order, so the order of the Add calls decides ties. The counter
    // goes into the green mask and red stays 0, so no two nodes of a test share a board.
    Node* Add(Node* _parent, std::int32_t _value)
    {
        Node* node = arena.New(_parent, _value, {}, {++nextBoard, 0});
        if (_parent != nullptr)
        {
            _parent->nextMoves.EnqueueExclusive(node);
        }
        return node;
    }

    // Both helpers fix the depth at 20, far below any tree here, so depth never cuts these
    // searches short. _end is an output: it receives the last node of the chosen line.
    const Node* DeployChoice(const Node* _root, bool _aiStarts, const Node*& _end)
    {
        return AiHelpers::GetBestMoveDeployPhase(_root, _aiStarts, MaxWin, MinWin, Neutral, 20, token, _end);
    }
    const Node* OnBoardChoice(const Node* _root, bool _aiStarts, const Node*& _end)
    {
        return AiHelpers::GetBestMoveOnBoardPhase(_root, _aiStarts, MaxWin, MinWin, Neutral, 20, token, _end);
    }
};

TEST_F(AiHelpersTest, RootWithoutChildren)
{
    const Node* root = Add(nullptr, Neutral);
    EXPECT_EQ(AiHelpers::GetBestMove(root, true, MaxWin, MinWin, 20, token), root);
    EXPECT_EQ(AiHelpers::GetBestMove(root, false, MaxWin, MinWin, 20, token), root);
    const Node* end = nullptr;
    // With no move to choose, the placement search answers with the root itself and the on-board
    // search with null, so a caller has to handle the two differently.
    EXPECT_EQ(DeployChoice(root, true, end), root);
    EXPECT_EQ(end, root);
    EXPECT_EQ(OnBoardChoice(root, true, end), nullptr);

    const Node* won = Add(nullptr, MaxWin);
    EXPECT_EQ(DeployChoice(won, false, end), won);
}

TEST_F(AiHelpersTest, OneSidedSearchCandidates)
{
    // Deep enough that the tie is decided by the serial levels, in child order.
    Node* root = Add(nullptr, Neutral);
    Node* a = Add(root, Neutral);
    Node* b = Add(a, Neutral);
    // Two leaves tie at 5 and the earlier one must be returned; the -5 after them must not replace
    // it.
    Node* firstFive = Add(b, 5);
    Add(b, 5);
    Add(b, -5);
    EXPECT_EQ(AiHelpers::GetBestMove(root, true, MaxWin, MinWin, 20, token), firstFive);

    // A leaf below its parent returns itself; its parent's candidate decides.
    Node* high = Add(nullptr, 5);
    Node* low = Add(high, -5);
    EXPECT_EQ(AiHelpers::GetBestMove(low, true, MaxWin, MinWin, 20, token), low);
    // Searched from high, the leaf's -5 loses to high's own 5, so a node can be its own best move.
    EXPECT_EQ(AiHelpers::GetBestMove(high, true, MaxWin, MinWin, 20, token), high);

    // Depth 0: the preferred of the node and its parent, the parent on a tie.
    Node* child = Add(high, 5);
    // The win lies below the depth limit. With depth 0 only child and high are compared, 5 against
    // 5, and the tie goes to the parent.
    Add(child, MaxWin);
    EXPECT_EQ(AiHelpers::GetBestMove(child, true, MaxWin, MinWin, 0, token), high);
    EXPECT_EQ(AiHelpers::GetBestMove(low, false, MaxWin, MinWin, 0, token), low);

    // A side's winning score ends the path: nothing below it is looked at.
    Node* win = Add(nullptr, MinWin);
    // The value -11 would beat -10 for the minimizer, so returning win shows that the search
    // stopped there.
    Add(win, MinWin - 1);
    EXPECT_EQ(AiHelpers::GetBestMove(win, false, MaxWin, MinWin, 20, token), win);
}

TEST_F(AiHelpersTest, MinimizerTakesTheEndOfAWinningLineTwoLevelsDown)
{
    Node* root = Add(nullptr, Neutral);
    Node* first = Add(root, Neutral);
    Node* end = Add(first, MinWin);
    Add(root, 5);
    const Node* endState = nullptr;
    // The placement search returns the winning node itself, two levels down, and not the first
    // step towards it. The on-board search has no answer for the same tree and returns null.
    EXPECT_EQ(DeployChoice(root, false, endState), end);
    EXPECT_EQ(endState, end);
    EXPECT_EQ(OnBoardChoice(root, false, endState), nullptr);
}

TEST_F(AiHelpersTest, MaximizerBlocksTheMinimizersImmediateWin)
{
    Node* root = Add(nullptr, Neutral);
    Add(root, 5);
    // Scored as a win for the minimizer, this child is still the expected choice over the 5: the
    // maximizer is pointed at the move it has to prevent.
    Node* block = Add(root, MinWin);
    const Node* endState = nullptr;
    EXPECT_EQ(DeployChoice(root, true, endState), block);
    EXPECT_EQ(OnBoardChoice(root, true, endState), block);
}

TEST_F(AiHelpersTest, FlagSetBeforeTheSearchIsACancellation)
{
    Node* root = Add(nullptr, Neutral);
    Add(root, 5);
    // Cancelled before any work, both searches must throw; a null or partial result could be
    // mistaken for an answer.
    token.Cancel();
    const Node* endState = nullptr;
    EXPECT_THROW(DeployChoice(root, true, endState), AISearchCancelledError);
    EXPECT_THROW(OnBoardChoice(root, false, endState), AISearchCancelledError);
}

// As when the computer's pieces are searched side by side and one search throws: the loop is
// cancelled, and a search started inside it then runs none of its tasks.
TEST_F(AiHelpersTest, ASearchInsideALoopThatIsBeingCancelledIsACancellation)
{
    Node* root = Add(nullptr, Neutral);
    Add(root, 5);
    // The loop runs in this context, which lets its body cancel it from inside. The token stays
    // unset, so the searches have to notice the cancelled group by themselves.
    tbb::task_group_context loop;
    int cancellations = 0;
    tbb::parallel_for(
        0, 1,
        [&](int)
        {
            // Cancelling does not interrupt a body that is already running, so both searches below
            // are still started.
            loop.cancel_group_execution(); // what a throwing neighbour does
            for (const bool onBoard : {false, true})
            {
                const Node* endState = nullptr;
                // Caught inside the body, so that the first exception does not leave the loop
                // before the second phase is tried.
                try
                {
                    onBoard ? OnBoardChoice(root, true, endState) : DeployChoice(root, true, endState);
                }
                catch (const AISearchCancelledError&)
                {
                    ++cancellations;
                }
            }
        },
        loop);
    EXPECT_EQ(cancellations, 2);
}

// The choice between the two lines: root -> maxFirst -> maxEnd and root -> minFirst -> minEnd.
TEST_F(AiHelpersTest, UnwindingTablesRowByRow)
{
    const struct
    {
        bool aiIsMaximizer;
        // Scores of the first node and the end node of each line; the table shows that the choice
        // depends on all four. For the maximizer, 5, 10, -5, -10 gives maxFirst, but lowering
        // maxEnd from 10 to 5 gives minFirst.
        std::int32_t maxFirst, maxEnd, minFirst, minEnd;
        std::string expected; // the node returned; the end state is its line's end
    } cases[] = {
        {true, MaxWin, MaxWin, MinWin, MinWin, "maxFirst"},  // row 1
        {true, 5, MaxWin, MinWin, MinWin, "minFirst"},       // row 2
        {true, 5, MaxWin, -5, MinWin, "maxFirst"},           // row 3
        {true, 5, 5, -5, MinWin, "minFirst"},                // row 4
        {true, 5, 0, -5, -5, "maxFirst"},                    // row 5
        {true, 0, 5, -5, -5, "minFirst"},                    // row 6
        {true, 0, 5, 0, -5, "maxFirst"},                     // row 7
        {true, 0, 0, 0, -5, "minFirst"},                     // row 8
        {true, 0, 0, 0, 0, "maxFirst"},                      // row 9
        {false, MaxWin, MaxWin, MinWin, MinWin, "minFirst"}, // row 1
        {false, MaxWin, MaxWin, -5, MinWin, "maxFirst"},     // row 2
        {false, 5, MaxWin, -5, MinWin, "minEnd"},            // row 3
        {false, 5, MaxWin, -5, -5, "maxFirst"},              // row 4
        {false, 5, 5, -5, -5, "minFirst"},                   // row 5
        {false, 5, 5, 0, -5, "maxFirst"},                    // row 6
        {false, 0, 5, 0, -5, "minFirst"},                    // row 7
        {false, 0, 0, 0, 0, "minFirst"},                     // row 8
        {false, 0, 5, 0, 0, "maxFirst"},                     // row 9
    };
    for (const auto& c : cases)
    {
        Node* root = Add(nullptr, Neutral);
        Node* maxFirst = Add(root, c.maxFirst);
        const Node* maxEnd = Add(maxFirst, c.maxEnd);
        Node* minFirst = Add(root, c.minFirst);
        const Node* minEnd = Add(minFirst, c.minEnd);
        const Node* endState = nullptr;
        // Only the root and the two ends are passed in, so the first node of a line has to be
        // found through the tree.
        const Node* chosen = AiHelpers::UnWindingBestMoveGameState(root, c.aiIsMaximizer, MaxWin, MinWin,
                                                                   Neutral, maxEnd, minEnd, endState);
        const bool maximizerLine = c.expected == "maxFirst";
        // Only one row expects minEnd: there the minimizer gets the end of its line instead of the
        // first step, and the end state is that same node.
        const Node* expected = maximizerLine ? maxFirst : c.expected == "minFirst" ? minFirst : minEnd;
        EXPECT_EQ(chosen, expected) << c.aiIsMaximizer << " " << c.maxFirst << " " << c.maxEnd << " "
                                    << c.minFirst << " " << c.minEnd;
        EXPECT_EQ(endState, maximizerLine ? maxEnd : minEnd);
    }
}

TEST_F(AiHelpersTest, FindBoardStateNodeSearchesTheForestLevelByLevel)
{
    Node* first = Add(nullptr, Neutral);
    Node* second = Add(nullptr, Neutral);
    Add(first, Neutral);
    // This node sits two levels below the second root, so finding it takes a search past the first
    // tree and past the roots.
    Node* deep = Add(Add(second, Neutral), Neutral);
    const std::vector<const Node*> forest{first, second};
    EXPECT_EQ(AiHelpers::FindBoardStateNode(second->boardState, forest), second);
    EXPECT_EQ(AiHelpers::FindBoardStateNode(deep->boardState, forest), deep);
    // Every node made by Add has an empty red mask, so a board with a red piece matches none of
    // them.
    EXPECT_EQ(AiHelpers::FindBoardStateNode({0, 1}, forest), nullptr);
}

TEST(AiHelpersBoard, StartingPlayerIsGreen)
{
    AIBoardSnapshot snapshot;
    // The first player has a piece on point 4 and one still in hand, which must not set a bit. The
    // second player holds points 0 and 8, giving the masks 16 and 257.
    snapshot.players = {{{4, AIBoardSnapshot::NotOnBoard}}, {{0, 8}}};
    const AIBoardState fromFirst = AiHelpers::CurrentBoardStateToAIBoardGameState(snapshot, 0);
    EXPECT_EQ(fromFirst, (AIBoardState{1u << 4, (1u << 0) | (1u << 8)}));
    const AIBoardState fromSecond = AiHelpers::CurrentBoardStateToAIBoardGameState(snapshot, 1);
    // With the second player starting, the same pieces swap colours.
    EXPECT_EQ(fromSecond, (AIBoardState{fromFirst.red, fromFirst.green}));
}
} // namespace
