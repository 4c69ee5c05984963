/*
 * Checks how a behaviour tree wakes and ticks its tasks. Scripted leaf tasks write each call into
 * a journal owned by the fixture and return prepared answers, so a test can compare both the
 * status of every tick and the exact order of calls. A tree has to be started before it runs;
 * tests clear the journal after Start when only the updates matter.
 */
#include "game/Engine/BehaviourTree/Tree.h"

#include "game/Engine/BehaviourTree/Sequence.h"
#include "game/Engine/BehaviourTree/UntilSuccess.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quorvel::Game::Tessik::BehaviourTree
{
namespace
{

// Records every call into a shared journal and answers what the test scripts for it.
class ScriptedTask : public Conditional
{
public:
    // The journal is held by reference and must outlive the task. Trees are local to a test body,
    // so they are gone before the fixture that owns the journal.
    ScriptedTask(std::string _name, std::vector<std::string>& _journal, std::vector<TaskStatus> _answers)
        : name(std::move(_name)), journal(_journal), answers(std::move(_answers))
    {
    }

    void OnAwake() override { journal.push_back(name + ".awake"); }
    TaskStatus OnUpdate() override
    {
        journal.push_back(name + ".update");
        // The last answer repeats once the script is used up: with Failure, Success the first call
        // fails and all later ones succeed. The list needs at least one answer, because the size
        // minus one is the upper bound of the index.
        const TaskStatus answer = answers[std::min(calls, answers.size() - 1)];
        ++calls;
        return answer;
    }

private:
    std::string name;
    std::vector<std::string>& journal;
    std::vector<TaskStatus> answers;
    std::size_t calls = 0;
};

class TreeTest : public ::testing::Test
{
protected:
    std::vector<std::string> journal;

    std::unique_ptr<Task> Scripted(std::string _name, std::vector<TaskStatus> _answers)
    {
        return std::make_unique<ScriptedTask>(std::move(_name), journal, std::move(_answers));
    }

    // The round's shape: one action, a condition polled until it holds, one more action.
    Tree RoundShapedTree(std::vector<TaskStatus> _conditionAnswers)
    {
        // Filled by push_back because an initializer list would have to copy the move-only
        // pointers.
        std::vector<std::unique_ptr<Task>> children;
        children.push_back(Scripted("first", {TaskStatus::Success}));
        children.push_back(
            std::make_unique<UntilSuccess>(Scripted("condition", std::move(_conditionAnswers))));
        children.push_back(Scripted("last", {TaskStatus::Success}));
        return Tree(std::make_unique<Sequence>(std::move(children)));
    }
};

TEST_F(TreeTest, WakesEveryTaskOnceBeforeTheFirstTick)
{
    Tree tree = RoundShapedTree({TaskStatus::Success});
    EXPECT_EQ(tree.Tick(), TaskStatus::Inactive) << "an unstarted tree does not run";
    tree.Start();
    // The second Start must add nothing to the journal, and neither may the tick made before the
    // first one.
    tree.Start();
    EXPECT_EQ(journal, (std::vector<std::string>{"first.awake", "condition.awake", "last.awake"}));
}

TEST_F(TreeTest, RunsEachActionOnceAndPollsTheConditionEveryTickUntilItHolds)
{
    Tree tree = RoundShapedTree({TaskStatus::Failure, TaskStatus::Failure, TaskStatus::Success});
    tree.Start();
    journal.clear();

    // UntilSuccess turns the condition's failure into Running, so the sequence waits on that child
    // instead of failing. Later ticks resume there without running the first action again.
    EXPECT_EQ(tree.Tick(), TaskStatus::Running);
    EXPECT_EQ(tree.Tick(), TaskStatus::Running);
    // The third poll succeeds, and the last action runs within the same tick. The fourth tick only
    // repeats the result, which leaves five updates in the journal.
    EXPECT_EQ(tree.Tick(), TaskStatus::Success);
    EXPECT_EQ(tree.Tick(), TaskStatus::Success) << "a completed tree stays completed";
    EXPECT_TRUE(tree.IsCompleted());

    EXPECT_EQ(journal, (std::vector<std::string>{"first.update", "condition.update", "condition.update",
                                                 "condition.update", "last.update"}));
}

TEST_F(TreeTest, SequenceStopsAtAFailingChild)
{
    std::vector<std::unique_ptr<Task>> children;
    children.push_back(Scripted("fails", {TaskStatus::Failure}));
    children.push_back(Scripted("never", {TaskStatus::Success}));
    Tree tree(std::make_unique<Sequence>(std::move(children)));
    tree.Start();
    journal.clear();

    EXPECT_EQ(tree.Tick(), TaskStatus::Failure);
    // A failed tree keeps its result: this tick updates no task, so the journal still holds one
    // entry.
    EXPECT_EQ(tree.Tick(), TaskStatus::Failure);
    EXPECT_EQ(journal, (std::vector<std::string>{"fails.update"}));
}

} // namespace
} // namespace Quorvel::Game::Tessik::BehaviourTree
