// A frame that draws 50 labels off-screen. With the texts unchanged the frame rasterises no glyph and
// allocates nothing (glyphs_per_frame and allocs_per_frame read 0); with every text changed each
// frame it shows what rasterising costs.
#include "bench/runtime/support/BenchGoals.h"
#include "bench/runtime/support/CountingAllocator.h"
#include "runtime/loop/FrameLoop.h"
#include "runtime/loop/SimulatedClock.h"
#include "runtime/object/World.h"
#include "runtime/render/Screen.h"
#include "runtime/render/SdlPresenter.h"
#include "runtime/space/Camera.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/TextLabel.h"
#include "runtime/ui/text/FontLibrary.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace
{

// The scene both benchmarks measure. Its constructor builds it and runs the first frames, so
// set-up and first-time rasterising are over before a benchmark reads its counters or starts its
// timed loop.
struct LabelScene
{
    static constexpr int Labels = 50;

    LabelScene()
    {
        loop.SetPresenter(&presenter);
        world.CreateGameObject("Camera").AddComponent<Runtime::Camera>();
        Runtime::Canvas& canvas = world.CreateGameObject("Canvas").AddComponent<Runtime::Canvas>();
        for (int i = 0; i < Labels; ++i)
        {
            Runtime::GameObject& object = canvas.Owner().CreateChild("Label");
            // Five labels to a row, ten rows: label 7 is in column 2 of row 1, so its offset is 20
            // + 500 = 520 across and -20 - 60 = -80 down.
            object.AddComponent<Runtime::RectTransform>().Place(
                {0, 1},
                {20.0f + 250.0f * static_cast<float>(i % 5), -20.0f - 60.0f * static_cast<float>(i / 5)},
                {240, 50}, {0, 1});
            // Kept so that ChangedLabels can set new texts without looking the labels up each
            // frame.
            labels.push_back(&object.AddComponent<Runtime::TextLabel>());
            labels.back()->Text("Player " + std::to_string(i) + " - 1200");
        }
        for (int i = 0; i < 3; ++i) // the first frames rasterise every label once
            loop.RunFrame();
    }

    // The order of these members matters: the presenter is built from the screen and the loop from
    // the world and the clock, and members are constructed in the order they are declared. The
    // constructor's body then finds them all ready.
    Runtime::Screen screen{Runtime::ScreenMode::OffScreen, Runtime::DisplaySettings{}};
    Runtime::SdlPresenter presenter{screen};
    Runtime::World world;
    Runtime::SimulatedClock clock;
    Runtime::FrameLoop loop{world, clock};
    std::vector<Runtime::TextLabel*> labels;
};

// The callers work out both differences as arguments, before this body runs, so the allocations of
// adding the counters here are not charged to the frames.
void Report(benchmark::State& _state, std::uint64_t _allocations, std::uint64_t _glyphs)
{
    const double frames = static_cast<double>(_state.iterations());
    _state.counters["allocs_per_frame"] = static_cast<double>(_allocations) / frames;
    _state.counters["glyphs_per_frame"] = static_cast<double>(_glyphs) / frames;
}

void UnchangedLabels(benchmark::State& _state)
{
    LabelScene scene;
    const std::uint64_t allocations = Bench::AllocationCount();
    // The font library's count is shared and keeps running, so it includes the glyphs of the
    // scene's first frames; only the difference over the loop belongs to this benchmark.
    const std::uint64_t glyphs = Runtime::FontLibrary::Shared().Rasterisations();
    for (auto _ : _state)
        scene.loop.RunFrame();
    Report(_state, Bench::AllocationCount() - allocations,
           Runtime::FontLibrary::Shared().Rasterisations() - glyphs);
}
BENCHMARK(UnchangedLabels)->Unit(benchmark::kMicrosecond);

const BenchGoals::AfterRun unchangedLabelsGoal(
    []
    {
        // Both figures must be exactly 0: one glyph or one allocation anywhere in the run leaves a
        // fraction above it.
        if (const auto* frame = BenchGoals::Find("UnchangedLabels"))
            BenchGoals::Check(frame->Counter("allocs_per_frame") == 0 &&
                                  frame->Counter("glyphs_per_frame") == 0,
                              "UnchangedLabels rasterises and allocates nothing per frame (" +
                                  std::to_string(frame->Counter("glyphs_per_frame")) + " glyphs, " +
                                  std::to_string(frame->Counter("allocs_per_frame")) + " allocations)");
    });

void ChangedLabels(benchmark::State& _state)
{
    LabelScene scene;
    // Two full sets of texts, built before the counters are read so that making the strings is not
    // measured. Both differ from the scene's 1200, so the very first timed frame changes every
    // label too.
    std::vector<std::string> texts[2];
    for (int i = 0; i < LabelScene::Labels; ++i)
    {
        texts[0].push_back("Player " + std::to_string(i) + " - 1300");
        texts[1].push_back("Player " + std::to_string(i) + " - 1400");
    }
    int flip = 0;
    const std::uint64_t allocations = Bench::AllocationCount();
    const std::uint64_t glyphs = Runtime::FontLibrary::Shared().Rasterisations();
    for (auto _ : _state)
    {
        // Setting the texts is inside the timed loop, so the figure covers it as well as the
        // frame.
        for (int i = 0; i < LabelScene::Labels; ++i)
            scene.labels[static_cast<std::size_t>(i)]->Text(texts[flip][static_cast<std::size_t>(i)]);
        // Alternates 0, 1, 0 and so on, so each frame's texts differ from those of the frame
        // before.
        flip = 1 - flip;
        scene.loop.RunFrame();
    }
    Report(_state, Bench::AllocationCount() - allocations,
           Runtime::FontLibrary::Shared().Rasterisations() - glyphs);
}
// No goal is checked on this one; its figures are there to compare with UnchangedLabels.
BENCHMARK(ChangedLabels)->Unit(benchmark::kMicrosecond);

} // namespace
