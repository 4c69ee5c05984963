#pragma once

#include <type_traits>
#include <typeinfo>

namespace Quorvel::Core::CoreSystem
{

// Any object seen through a pointer, kept as its identity (the address of the most derived
// object) and its run-time class, so that two views of one object compare equal and an
// error can name what it got.
class ObjectReference
{
public:
    template <class T>
    ObjectReference(const T* _object) // NOLINT(google-explicit-constructor): any pointer will do
        : address(AddressOf(_object)), type(&TypeOf(_object))
    {
    }

    const void* Address() const { return address; }
    const std::type_info& Type() const { return *type; }
    bool operator==(const ObjectReference& _other) const { return address == _other.address; }

private:
    template <class T> static const void* AddressOf(const T* _object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return _object ? dynamic_cast<const void*>(_object) : nullptr;
        else
            return _object;
    }

    template <class T> static const std::type_info& TypeOf(const T* _object)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return _object ? typeid(*_object) : typeid(T);
        else
            return typeid(T);
    }

    const void* address;
    const std::type_info* type;
};

} // namespace Quorvel::Core::CoreSystem
