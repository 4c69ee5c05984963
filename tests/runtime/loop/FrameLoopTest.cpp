#include "runtime/loop/FrameLoop.h"

#include "runtime/input/InputSource.h"
#include "runtime/input/InputState.h"
#include "runtime/loop/FramePresenter.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Runtime;
using Journal = std::vector<std::string>;

// Every stage of the frame writes into one journal, so the test reads the frame's order.
struct Stages
{
    Journal journal;
};

class ScriptedInput final : public InputSource
{
public:
    explicit ScriptedInput(Stages& s) : stages(s) {}
    bool quit = false;
    void Pump(InputState& input) override
    {
        stages.journal.push_back("input");
        input.PressKey(KeyCode::Space);
    }
    bool QuitRequested() const override { return quit; }

private:
    Stages& stages;
};

class Screen final : public FramePresenter
{
public:
    explicit Screen(Stages& s) : stages(s) {}
    void Draw(World&) override { stages.journal.push_back("draw"); }
    void Present() override { stages.journal.push_back("present"); }

private:
    Stages& stages;
};

class Actor : public Component
{
public:
    explicit Actor(Stages& s) : stages(s) { ReceiveUpdates(true); }

protected:
    void Start() override
    {
        stages.journal.push_back("start");
        StartRoutine(Resume());
    }
    void Update() override
    {
        stages.journal.push_back(World().Input().GetKeyDown(KeyCode::Space) ? "update(space down)"
                                                                            : "update");
        if (World().Time().FrameCount() == 1)
            World().Destroy(*this);
    }
    void OnDestroy() override { stages.journal.push_back("destroy"); }

private:
    Routine Resume()
    {
        for (;;)
        {
            co_await NextFrame{};
            stages.journal.push_back("routine");
        }
    }
    Stages& stages;
};

TEST(FrameLoopTest, OneFrameRunsItsStagesInTheDocumentedOrder)
{
    Stages stages;
    World world;
    SimulatedClock clock;
    FrameLoop loop(world, clock);
    ScriptedInput pump(stages);
    Screen screen(stages);
    loop.SetInputSource(&pump);
    loop.SetPresenter(&screen);
    world.CreateGameObject("actor").AddComponent<Actor>(stages);
    // The routine starts in frame 1's Start and first resumes in frame 2; the actor is destroyed at the
    // end of frame 1, which stops it.
    loop.RunFrame();
    EXPECT_EQ(stages.journal,
              (Journal{"input", "start", "update(space down)", "destroy", "draw", "present"}));
}

TEST(FrameLoopTest, RunStopsOnQuitFromTheWorldOrTheInputSourceOrAfterMaxFrames)
{
    Stages stages;
    World world;
    SimulatedClock clock;
    FrameLoop loop(world, clock);
    EXPECT_EQ(loop.Run(5), 5u);
    EXPECT_EQ(world.Time().FrameCount(), 5u);

    ScriptedInput pump(stages);
    pump.quit = true;
    loop.SetInputSource(&pump);
    EXPECT_EQ(loop.Run(5), 1u); // the frame that saw the quit still runs
    loop.SetInputSource(nullptr);
    EXPECT_EQ(loop.Run(5), 0u); // the world remembers it was asked to quit
}

} // namespace
