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
// Memory is capped by bytes, twice: each arena by its own cap, and all arenas alive at once,
// with the pool of spare chunks, by the process's cap, so the tree of a decision that timed out
// and is still being pruned and the next decision's tree never add up past it. Past either cap
// the arena still allocates (a pruned generation must be able to finish) but reports Exhausted,
// which the generators read like their cancellation flag.
class AIMinMaxNodeArena
{
public:
    explicit AIMinMaxNodeArena(std::int64_t _maxBytes = INT64_MAX);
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
    // The bytes of the chunks this arena holds.
    std::int64_t ReservedBytes() const { return reservedBytes.load(std::memory_order_relaxed); }

    // 512 MiB or an eighth of the machine's physical memory, whichever is smaller.
    static std::int64_t ProcessCapBytes();
    // The bytes of chunks held now (by live arenas and by the pool of spare chunks).
    static std::int64_t HeldBytes();
    // Hands the spare chunks of finished trees back to the system.
    static void ReleaseSpareChunks();
    // Maps and touches spare chunks until _bytes (at most the process's cap) are held, on the
    // thread pool, so that the first tree does not pay the kernel's page faults (on huge pages
    // with compaction, several times the cost of building the tree). A computer seat does it
    // when it is created, well before its first tree.
    static void PrefaultSpareChunks(std::int64_t _bytes);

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
    const std::int64_t maxBytes;
    std::atomic<std::int64_t> reservedBytes{0};
    std::atomic<bool> exhausted{false};
    tbb::enumerable_thread_specific<Cursor> cursors;
    std::mutex chunksMutex;
    std::vector<void*> chunks;
};

} // namespace Quorvel::Game::Tessik::Engine
