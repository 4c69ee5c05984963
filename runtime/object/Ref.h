#pragma once

#include "runtime/object/Object.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Runtime
{

// A non-owning handle to an engine object that reads empty once the engine has destroyed it. Cheap to
// copy and to read (one table lookup); main thread only. Two handles are equal when they lead to the
// same live object, or are both empty.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Assign(object); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const
    {
        return object != nullptr && ObjectRegistry::Global().IsCurrent(slot, generation) ? object : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* live = Get();
        if (live == nullptr)
            throw std::logic_error("Ref: the object is empty or was destroyed");
        return *live;
    }

    template <class U> bool operator==(const Ref<U>& other) const
    {
        return static_cast<const Object*>(Get()) == static_cast<const Object*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Assign(T* newObject)
    {
        const Object* base = newObject;
        if (base == nullptr || !base->IsAlive())
            return;
        object = newObject;
        slot = base->slot;
        generation = ObjectRegistry::Global().Generation(slot);
    }

    T* object = nullptr;
    std::uint32_t slot = ObjectRegistry::noSlot;
    std::uint32_t generation = 0;
};

} // namespace Runtime
