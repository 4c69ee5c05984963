#include "game/Engine/AI/AIMinMaxNodeArena.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
// Large chunks are whole huge pages: a fresh tree touches memory at up to a gigabyte per
// second, and with 4 KiB pages the page faults cost a fifth of the generation time.
constexpr std::size_t HugePage = std::size_t{2} << 20;
constexpr std::int64_t LargestChunkNodes = HugePage / sizeof(AIMinMaxBoardGameStateNode);

std::uint64_t NextArenaId()
{
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1);
}
} // namespace

AIMinMaxNodeArena::AIMinMaxNodeArena(std::int64_t _maxNodes) : id(NextArenaId()), maxNodes(_maxNodes) {}

AIMinMaxNodeArena::~AIMinMaxNodeArena()
{
    for (void* chunk : chunks)
    {
        std::free(chunk);
    }
}

void AIMinMaxNodeArena::Refill(Cursor& _cursor)
{
    const std::int64_t nodes = _cursor.nextChunkNodes;
    _cursor.nextChunkNodes = std::min(nodes * 2, LargestChunkNodes);
    const bool huge = nodes == LargestChunkNodes;
    void* chunk = huge ? std::aligned_alloc(HugePage, HugePage)
                       : std::malloc(static_cast<std::size_t>(nodes) * sizeof(AIMinMaxBoardGameStateNode));
    if (chunk == nullptr)
    {
        throw std::bad_alloc();
    }
    if (huge)
    {
        // Only advice: without transparent huge pages the chunk works as it is.
        madvise(chunk, HugePage, MADV_HUGEPAGE);
    }
    {
        const std::lock_guard lock(chunksMutex);
        chunks.push_back(chunk);
    }
    if (reservedNodes.fetch_add(nodes, std::memory_order_relaxed) + nodes >= maxNodes)
    {
        exhausted.store(true, std::memory_order_relaxed);
    }
    _cursor.next = static_cast<AIMinMaxBoardGameStateNode*>(chunk);
    _cursor.end = _cursor.next + nodes;
}

} // namespace Quorvel::Game::Tessik::Engine
