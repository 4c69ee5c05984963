#include "runtime/object/ObjectRegistry.h"

#include "runtime/object/Object.h"

namespace Runtime
{

ObjectRegistry& ObjectRegistry::Global()
{
    // Never destroyed: objects held by statics may still release their slot during exit.
    static ObjectRegistry* registry = new ObjectRegistry;
    return *registry;
}

void ObjectRegistry::Register(Object& object)
{
    object.instanceId = nextInstanceId++;
    if (freeSlots.empty())
    {
        object.slot = static_cast<std::uint32_t>(slots.size());
        slots.push_back(0);
    }
    else
    {
        object.slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

void ObjectRegistry::Release(Object& object)
{
    if (object.slot == noSlot)
        return;
    ++slots[object.slot];
    freeSlots.push_back(object.slot);
    object.slot = noSlot;
}

} // namespace Runtime
