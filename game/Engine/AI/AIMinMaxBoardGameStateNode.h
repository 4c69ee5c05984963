#pragma once

#include "game/Engine/AI/AIBoardState.h"
#include "game/Engine/AI/AIMinMaxChildQueue.h"

#include <atomic>
#include <cstdint>

namespace Quorvel::Game::Tessik::Engine
{

namespace NodeCounting
{
// One per thread, on its own cache line: only its thread writes it.
struct alignas(64) ConstructionCounter
{
    std::atomic<std::int64_t> count{0};
};

ConstructionCounter* RegisterThisThread();

inline void CountConstruction()
{
    thread_local ConstructionCounter* own = nullptr;
    if (own == nullptr)
    {
        own = RegisterThisThread();
    }
    own->count.store(own->count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
} // namespace NodeCounting

// One board of the computer's tree. Its score comes from its own board alone and is never
// combined with its children's. Nodes live in an AIMinMaxNodeArena (the tree's storage) and are
// trivially destructible; a node's children are reachable through nextMoves.
class AIMinMaxBoardGameStateNode
{
public:
    AIMinMaxBoardGameStateNode(AIMinMaxBoardGameStateNode* _parent, std::int32_t _value,
                               AICompactTileState _cell, AIBoardState _boardState);

    AIMinMaxBoardGameStateNode* parent;
    AIMinMaxChildQueue nextMoves;

    // Nodes constructed since the last reset, summed over per-thread counters so that building
    // nodes on many cores never contends on one cache line. Setting is for quiet moments
    // (the full pre-generation resets it before it starts).
    static std::int32_t InstanceCount();
    static void InstanceCount(std::int32_t _count);

    AIMinMaxBoardGameStateNode* NextSibling() const { return nextSibling; }

private:
    friend class AIMinMaxChildQueue;
    AIMinMaxBoardGameStateNode* nextSibling = nullptr;

public:
    AIBoardState boardState;
    std::int32_t value;
    AICompactTileState cell;
};

inline AIMinMaxBoardGameStateNode::AIMinMaxBoardGameStateNode(AIMinMaxBoardGameStateNode* _parent,
                                                              std::int32_t _value, AICompactTileState _cell,
                                                              AIBoardState _boardState)
    : parent(_parent), boardState(_boardState), value(_value), cell(_cell)
{
    NodeCounting::CountConstruction();
}

inline void AIMinMaxChildQueue::Enqueue(AIMinMaxBoardGameStateNode* _child)
{
    _child->nextSibling = nullptr;
    AIMinMaxBoardGameStateNode* previous = tail.exchange(_child, std::memory_order_acq_rel);
    // Each producer writes only the link it won, so producers never race with each other.
    (previous != nullptr ? previous->nextSibling : head) = _child;
}

inline void AIMinMaxChildQueue::EnqueueExclusive(AIMinMaxBoardGameStateNode* _child)
{
    _child->nextSibling = nullptr;
    AIMinMaxBoardGameStateNode* previous = tail.load(std::memory_order_relaxed);
    tail.store(_child, std::memory_order_relaxed);
    (previous != nullptr ? previous->nextSibling : head) = _child;
}

inline int AIMinMaxChildQueue::Count() const
{
    int count = 0;
    for (const AIMinMaxBoardGameStateNode* child = head; child != nullptr; child = child->NextSibling())
    {
        ++count;
    }
    return count;
}

} // namespace Quorvel::Game::Tessik::Engine
