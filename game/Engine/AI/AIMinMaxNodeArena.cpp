#include "game/Engine/AI/AIMinMaxNodeArena.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Chunks are whole huge pages: a fresh tree touches memory at up to a gigabyte per second, and
// with 4 KiB pages the page faults (serialised across threads) cost a fifth of the generation.
constexpr std::size_t ChunkBytes = std::size_t{2} << 20;
constexpr std::int64_t ChunkNodes = ChunkBytes / sizeof(AIMinMaxBoardGameStateNode);

// Chunks of finished trees, kept for the next decision so that it neither faults nor zeroes
// pages again; beyond the cap they go back to the system.
class ChunkPool
{
public:
    ~ChunkPool()
    {
        for (void* chunk : free)
        {
            std::free(chunk);
        }
    }

    void* Acquire()
    {
        {
            const std::lock_guard lock(mutex);
            if (!free.empty())
            {
                void* chunk = free.back();
                free.pop_back();
                return chunk;
            }
        }
        void* chunk = std::aligned_alloc(ChunkBytes, ChunkBytes);
        if (chunk == nullptr)
        {
            throw std::bad_alloc();
        }
        // Only advice: without transparent huge pages the chunk works as it is.
        madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
        return chunk;
    }

    void Release(const std::vector<void*>& _chunks)
    {
        const std::lock_guard lock(mutex);
        for (void* chunk : _chunks)
        {
            if (free.size() < MaxPooledChunks)
            {
                free.push_back(chunk);
            }
            else
            {
                std::free(chunk);
            }
        }
    }

private:
    static constexpr std::size_t MaxPooledChunks = 64; // 128 MiB
    std::mutex mutex;
    std::vector<void*> free;
};

ChunkPool& Pool()
{
    static ChunkPool pool;
    return pool;
}

std::uint64_t NextArenaId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
} // namespace

AIMinMaxNodeArena::AIMinMaxNodeArena(std::int64_t _maxNodes) : id(NextArenaId()), maxNodes(_maxNodes) {}

AIMinMaxNodeArena::~AIMinMaxNodeArena()
{
    Pool().Release(chunks);
}

void AIMinMaxNodeArena::Refill(Cursor& _cursor)
{
    void* chunk = Pool().Acquire();
    {
        const std::lock_guard lock(chunksMutex);
        chunks.push_back(chunk);
    }
    if (reservedNodes.fetch_add(ChunkNodes, std::memory_order_relaxed) + ChunkNodes >= maxNodes)
    {
        exhausted.store(true, std::memory_order_relaxed);
    }
    _cursor.next = static_cast<AIMinMaxBoardGameStateNode*>(chunk);
    _cursor.end = _cursor.next + ChunkNodes;
}

} // namespace Quorvel::Game::Tessik::Engine
