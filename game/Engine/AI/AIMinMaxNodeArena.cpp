#include "game/Engine/AI/AIMinMaxNodeArena.h"

#include <algorithm>
#include <new>

namespace Quorvel::Game::Tessik::Engine
{

namespace
{
constexpr std::int64_t LargestChunkNodes = 16384; // 768 KiB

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
        ::operator delete (chunk, std::align_val_t{alignof(AIMinMaxBoardGameStateNode)});
    }
}

void AIMinMaxNodeArena::Refill(Cursor& _cursor)
{
    const std::int64_t nodes = _cursor.nextChunkNodes;
    _cursor.nextChunkNodes = std::min(nodes * 2, LargestChunkNodes);
    void* chunk = ::operator new (static_cast<std::size_t>(nodes) * sizeof(AIMinMaxBoardGameStateNode),
                                  std::align_val_t{alignof(AIMinMaxBoardGameStateNode)});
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
