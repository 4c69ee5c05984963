#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"

#include <deque>
#include <mutex>
#include <type_traits>

namespace Quorvel::Game::Tessik::Engine
{

static_assert(sizeof(AIMinMaxBoardGameStateNode) <= 48, "a node and its board fit in 48 bytes");
static_assert(std::is_trivially_destructible_v<AIMinMaxBoardGameStateNode>,
              "arenas free nodes without destructors");

namespace
{
class ConstructionCounters
{
public:
    NodeCounting::ConstructionCounter* Register()
    {
        const std::lock_guard lock(mutex);
        return &counters.emplace_back();
    }
    std::int64_t Sum()
    {
        // The lock protects the deque against threads registering, not the counts, which may go on
        // rising during the sum.
        const std::lock_guard lock(mutex);
        std::int64_t sum = 0;
        for (const auto& counter : counters)
        {
            sum += counter.count.load(std::memory_order_relaxed);
        }
        return sum;
    }
    std::atomic<std::int64_t> offset{0};

private:
    std::mutex mutex;
    std::deque<NodeCounting::ConstructionCounter> counters; // a deque keeps the counters where they are
};

// Never destroyed: a decision still searching on the pool when the program ends goes on counting
// its nodes while static objects are torn down.
ConstructionCounters& Counters()
{
    static auto* const counters = new ConstructionCounters;
    return *counters;
}
} // namespace

NodeCounting::ConstructionCounter* NodeCounting::RegisterThisThread()
{
    return Counters().Register();
}

std::int32_t AIMinMaxBoardGameStateNode::InstanceCount()
{
    auto& counters = Counters();
    return static_cast<std::int32_t>(counters.Sum() - counters.offset.load());
}

void AIMinMaxBoardGameStateNode::InstanceCount(std::int32_t _count)
{
    auto& counters = Counters();
    // Resetting moves the offset and leaves the counters to their threads. With a sum of 1500,
    // setting 0 stores 1500, and 20 nodes later the count reads 20.
    counters.offset.store(counters.Sum() - _count);
}

} // namespace Quorvel::Game::Tessik::Engine
