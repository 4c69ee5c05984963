#pragma once

#include "runtime/object/InstanceId.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Runtime
{

class Object;

// The table behind Ref<T>: one slot per live object with a generation that changes when the object
// is destroyed, so a handle taken earlier reads empty without the object having to know its handles.
// Process-wide and main-thread only, like everything that touches objects.
class ObjectRegistry
{
public:
    static constexpr std::uint32_t noSlot = UINT32_MAX;

    static ObjectRegistry& Global();

    // Gives the object a fresh instance id and a slot.
    void Register(Object& object);
    // Frees the object's slot; handles to it read empty from now on. Safe to call twice.
    void Release(Object& object);

    std::uint32_t Generation(std::uint32_t slot) const { return slots[slot]; }
    bool IsCurrent(std::uint32_t slot, std::uint32_t generation) const
    {
        return slot != noSlot && slots[slot] == generation;
    }

private:
    ObjectRegistry() = default;

    std::vector<std::uint32_t> slots; // generation per slot; bumped on release
    std::vector<std::uint32_t> freeSlots;
    InstanceId nextInstanceId = 1;
};

} // namespace Runtime
