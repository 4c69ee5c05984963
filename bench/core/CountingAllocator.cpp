/*
 * Replaces the global operator new and delete so that each allocation made through them adds one
 * to a shared atomic counter. The plain and array forms go through the same two helpers, and every
 * delete ends in free.
 */
#include "bench/core/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t _size)
{
    // Counted before the memory is requested, so a failed request counts too. Relaxed order is
    // enough because the counter guards no other data.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, which would look like a failure here, so one byte is
    // requested instead.
    if (void* memory = std::malloc(_size == 0 ? 1 : _size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t _size, std::align_val_t _alignment)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(_alignment);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 become
    // 128. Size 0 stays 0 and is replaced by one full alignment unit below.
    const std::size_t rounded = (_size + alignment - 1) / alignment * alignment;
    if (void* memory = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded))
        return memory;
    throw std::bad_alloc();
}

} // namespace

std::uint64_t Quorvel::Core::Bench::AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t _size)
{
    return Allocate(_size);
}
void* operator new[](std::size_t _size)
{
    return Allocate(_size);
}
void* operator new(std::size_t _size, std::align_val_t _alignment)
{
    return AllocateAligned(_size, _alignment);
}
void* operator new[](std::size_t _size, std::align_val_t _alignment)
{
    return AllocateAligned(_size, _alignment);
}
void operator delete(void* _memory) noexcept
{
    std::free(_memory);
}
void operator delete[](void* _memory) noexcept
{
    std::free(_memory);
}
void operator delete(void* _memory, std::size_t) noexcept
{
    std::free(_memory);
}
void operator delete[](void* _memory, std::size_t) noexcept
{
    std::free(_memory);
}
void operator delete(void* _memory, std::align_val_t) noexcept
{
    std::free(_memory);
}
void operator delete[](void* _memory, std::align_val_t) noexcept
{
    std::free(_memory);
}
void operator delete(void* _memory, std::size_t, std::align_val_t) noexcept
{
    std::free(_memory);
}
void operator delete[](void* _memory, std::size_t, std::align_val_t) noexcept
{
    std::free(_memory);
}
