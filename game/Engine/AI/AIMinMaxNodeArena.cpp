#include "game/Engine/AI/AIMinMaxNodeArena.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <oneapi/tbb/parallel_for.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Chunks are whole huge pages: a fresh tree touches memory at up to a gigabyte per second, and
// with 4 KiB pages the page faults (serialised across threads) cost a fifth of the generation.
constexpr std::size_t ChunkBytes = std::size_t{2} << 20;
constexpr std::size_t ChunkNodes = ChunkBytes / sizeof(AIMinMaxBoardGameStateNode);

// Every chunk the computer holds, live or spare, within the process's cap. Chunks of finished
// trees are kept, faulted in, for the next decision as long as they fit under the cap.
class ChunkPool
{
public:
    void ReleaseSpare()
    {
        const std::lock_guard lock(mutex);
        for (void* chunk : free)
        {
            Unmap(chunk);
        }
        free.clear();
    }

    // _overCap: the live chunks are at the cap, so the arena that asked stops growing.
    void* Acquire(bool& _overCap)
    {
        const std::lock_guard lock(mutex);
        void* chunk = nullptr;
        if (!free.empty())
        {
            chunk = free.back();
            free.pop_back();
        }
        else
        {
            chunk = Map();
        }
        ++live;
        _overCap = live >= CapChunks(); // spare chunks are taken first, so live ones are what counts
        return chunk;
    }

    void Release(const std::vector<void*>& _chunks)
    {
        const std::lock_guard lock(mutex);
        for (void* chunk : _chunks)
        {
            --live;
            if (Held() < CapChunks())
            {
                free.push_back(chunk);
            }
            else
            {
                Unmap(chunk);
            }
        }
    }

    void Prefault(std::int64_t _chunks)
    {
        // A process that ends while the pre-fault runs would wait for it at exit (the worker is
        // joined): the rest is left cold.
        static const bool stopAtExit = [] { return std::atexit([] { exiting.store(true); }) == 0; }();
        (void)stopAtExit;
        std::vector<void*> fresh;
        {
            const std::lock_guard lock(mutex);
            const std::int64_t wanted = std::min(_chunks, CapChunks()) - Held();
            for (std::int64_t i = 0; i < wanted; ++i)
            {
                fresh.push_back(Map());
            }
        }
        constexpr std::size_t Batch = 8;
        for (std::size_t first = 0; first < fresh.size() && !exiting.load(); first += Batch)
        {
            tbb::parallel_for(first, std::min(first + Batch, fresh.size()),
                              [&](std::size_t _i) { std::memset(fresh[_i], 0, ChunkBytes); });
        }
        const std::lock_guard lock(mutex);
        free.insert(free.end(), fresh.begin(), fresh.end());
    }

    std::int64_t HeldBytes()
    {
        const std::lock_guard lock(mutex);
        return Held() * static_cast<std::int64_t>(ChunkBytes);
    }

private:
    // Mapped, not taken from the heap, so a released chunk really goes back to the system and a
    // fresh one really is cold.
    static void* Map()
    {
        // Twice the size, trimmed to a chunk-aligned chunk, so it can be backed by one huge page.
        void* mapped =
            mmap(nullptr, 2 * ChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
        {
            throw std::bad_alloc();
        }
        const auto start = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t aligned = (start + ChunkBytes - 1) & ~(std::uintptr_t{ChunkBytes} - 1);
        if (aligned > start)
        {
            munmap(mapped, aligned - start);
        }
        if (aligned + ChunkBytes < start + 2 * ChunkBytes)
        {
            munmap(reinterpret_cast<void*>(aligned + ChunkBytes),
                   start + 2 * ChunkBytes - aligned - ChunkBytes);
        }
        void* chunk = reinterpret_cast<void*>(aligned);
        // Only advice: without transparent huge pages the chunk works as it is.
        madvise(chunk, ChunkBytes, MADV_HUGEPAGE);
        return chunk;
    }
    static void Unmap(void* _chunk) { munmap(_chunk, ChunkBytes); }

    static std::int64_t CapChunks()
    {
        static const std::int64_t chunks =
            AIMinMaxNodeArena::ProcessCapBytes() / static_cast<std::int64_t>(ChunkBytes);
        return chunks;
    }
    std::int64_t Held() const { return live + static_cast<std::int64_t>(free.size()); }

    static inline std::atomic<bool> exiting{false};
    std::mutex mutex;
    std::vector<void*> free;
    std::int64_t live = 0;
};

// Never destroyed: a worker that outlives main (a straggler's tree, a seat's pre-fault) may still
// take or return chunks while the statics go; the system takes the mappings back at exit.
ChunkPool& Pool()
{
    static ChunkPool& pool = *new ChunkPool;
    return pool;
}

std::uint64_t NextArenaId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
} // namespace

AIMinMaxNodeArena::AIMinMaxNodeArena(std::int64_t _maxBytes) : id(NextArenaId()), maxBytes(_maxBytes) {}

AIMinMaxNodeArena::~AIMinMaxNodeArena()
{
    Pool().Release(chunks);
}

void AIMinMaxNodeArena::Refill(Cursor& _cursor)
{
    bool overProcessCap = false;
    void* chunk = Pool().Acquire(overProcessCap);
    {
        const std::lock_guard lock(chunksMutex);
        chunks.push_back(chunk);
    }
    constexpr auto Bytes = static_cast<std::int64_t>(ChunkBytes);
    if (overProcessCap || reservedBytes.fetch_add(Bytes, std::memory_order_relaxed) + Bytes >= maxBytes)
    {
        exhausted.store(true, std::memory_order_relaxed);
    }
    _cursor.next = static_cast<AIMinMaxBoardGameStateNode*>(chunk);
    _cursor.end = _cursor.next + ChunkNodes;
}

std::int64_t AIMinMaxNodeArena::ProcessCapBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGE_SIZE);
    const std::int64_t cap = std::int64_t{512} << 20;
    if (pages <= 0 || pageBytes <= 0)
    {
        return cap;
    }
    return std::min(cap, static_cast<std::int64_t>(pages) * pageBytes / 8);
}

void AIMinMaxNodeArena::PrefaultSpareChunks(std::int64_t _bytes)
{
    Pool().Prefault(_bytes / static_cast<std::int64_t>(ChunkBytes));
}

void AIMinMaxNodeArena::ReleaseSpareChunks()
{
    Pool().ReleaseSpare();
}

std::int64_t AIMinMaxNodeArena::HeldBytes()
{
    return Pool().HeldBytes();
}

} // namespace Quorvel::Game::Tessik::Engine
