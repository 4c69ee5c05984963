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
struct alignas(64) ConstructionCounter
{
    std::atomic<std::int64_t> count{0};
};

class ConstructionCounters
{
public:
    ConstructionCounter* Register()
    {
        const std::lock_guard lock(mutex);
        return &counters.emplace_back();
    }
    std::int64_t Sum()
    {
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
    std::deque<ConstructionCounter> counters; // a deque keeps the counters where they are
};

ConstructionCounters& Counters()
{
    static ConstructionCounters counters;
    return counters;
}

void CountConstruction()
{
    thread_local ConstructionCounter* own = nullptr;
    if (own == nullptr)
    {
        own = Counters().Register();
    }
    // Only this thread writes its counter; readers sum them.
    own->count.store(own->count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
} // namespace

AIMinMaxBoardGameStateNode::AIMinMaxBoardGameStateNode(AIMinMaxBoardGameStateNode* _parent,
                                                       std::int32_t _value, AICompactTileState _cell,
                                                       AIBoardState _boardState)
    : parent(_parent), boardState(_boardState), value(_value), cell(_cell)
{
    CountConstruction();
}

std::int32_t AIMinMaxBoardGameStateNode::InstanceCount()
{
    auto& counters = Counters();
    return static_cast<std::int32_t>(counters.Sum() - counters.offset.load());
}

void AIMinMaxBoardGameStateNode::InstanceCount(std::int32_t _count)
{
    auto& counters = Counters();
    counters.offset.store(counters.Sum() - _count);
}

} // namespace Quorvel::Game::Tessik::Engine
