#pragma once

#include "game/Engine/AI/AIMinMaxBoardGameStateNode.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <oneapi/tbb/enumerable_thread_specific.h>
#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// The storage of one decision's trees: nodes are bump-allocated from 2 MiB chunks owned per
// thread, so building a node takes no lock and no heap call, and destroying the arena frees
// every tree built in it at once (its chunks go to a small process-wide pool for the next
// decision). Nodes are trivially destructible, so nothing runs per node on release.
//
// Past maxNodes the arena still allocates (a pruned generation must be able to finish) but
// reports Exhausted, which the generators read like their cancellation flag.
class AIMinMaxNodeArena
{
public:
    explicit AIMinMaxNodeArena(std::int64_t _maxNodes = INT64_MAX);
    ~AIMinMaxNodeArena();
    AIMinMaxNodeArena(const AIMinMaxNodeArena&) = delete;
    AIMinMaxNodeArena& operator=(const AIMinMaxNodeArena&) = delete;

    AIMinMaxBoardGameStateNode* New(AIMinMaxBoardGameStateNode* _parent, std::int32_t _value,
                                    AICompactTileState _cell, AIBoardState _boardState)
    {
        Cursor& cursor = LocalCursor();
        if (cursor.next == cursor.end)
        {
            Refill(cursor);
        }
        return new (cursor.next++) AIMinMaxBoardGameStateNode(_parent, _value, _cell, _boardState);
    }

    bool Exhausted() const { return exhausted.load(std::memory_order_relaxed); }

private:
    struct alignas(64) Cursor // one cache line each: threads bump their cursors constantly
    {
        AIMinMaxBoardGameStateNode* next = nullptr;
        AIMinMaxBoardGameStateNode* end = nullptr;
    };

    Cursor& LocalCursor()
    {
        // One-entry per-thread cache in front of the thread-specific lookup; arena ids are
        // never reused, so a stale entry never matches.
        struct Cache
        {
            std::uint64_t arenaId = 0;
            Cursor* cursor = nullptr;
        };
        thread_local Cache cache;
        if (cache.arenaId != id)
        {
            cache = {id, &cursors.local()};
        }
        return *cache.cursor;
    }
    void Refill(Cursor& _cursor);

    const std::uint64_t id;
    const std::int64_t maxNodes;
    std::atomic<std::int64_t> reservedNodes{0};
    std::atomic<bool> exhausted{false};
    tbb::enumerable_thread_specific<Cursor> cursors;
    std::mutex chunksMutex;
    std::vector<void*> chunks;
};

} // namespace Quorvel::Game::Tessik::Engine
