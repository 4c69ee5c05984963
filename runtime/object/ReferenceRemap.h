#pragma once

#include "runtime/object/Object.h"
#include "runtime/object/Ref.h"

#include <concepts>
#include <unordered_map>

namespace Runtime
{

// What Instantiate hands to each copied component's RemapReferences: original object -> its copy, for
// every scene object and component of the copied subtree. A reference into the subtree is pointed at
// the copy; a reference outside it is left alone.
class ReferenceRemap
{
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    Object* CopyOf(const Object* original) const
    {
        auto found = copies.find(original);
        return found == copies.end() ? nullptr : found->second;
    }

    template <class T> void operator()(Ref<T>& reference) const
    {
        if (Object* copy = CopyOf(reference.Get()))
            reference = Ref<T>(dynamic_cast<T*>(copy));
    }

    template <class T>
    requires std::derived_from<T, Object>
    void operator()(T*& pointer) const
    {
        if (Object* copy = CopyOf(pointer))
            pointer = dynamic_cast<T*>(copy);
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

} // namespace Runtime
