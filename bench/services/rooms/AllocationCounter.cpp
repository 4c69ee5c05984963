// Replaces the global allocation functions to count them. Kept in a file of its own so the compiler
// never sees these definitions inlined next to the code it measures.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<std::size_t> allocations{0};

} // namespace

std::size_t AllocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t _size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(_size))
    {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* _memory) noexcept
{
    std::free(_memory);
}
void operator delete(void* _memory, std::size_t) noexcept
{
    std::free(_memory);
}
