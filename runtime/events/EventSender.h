#pragma once

#include "runtime/object/Object.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Runtime
{

// Who raised an event: a non-owning pointer to any object, with its run-time type. Senders are
// compared by identity. As<T>() gives the sender back: for engine objects (components, scene objects)
// as any base or derived class, for other objects only as their exact run-time class.
class EventSender
{
public:
    EventSender() = default;
    EventSender(std::nullptr_t) {}
    template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, void>) EventSender(T* sender)
    {
        if (sender == nullptr)
            return;
        using Plain = std::remove_cv_t<T>;
        Plain* plain = const_cast<Plain*>(sender);
        if constexpr (std::is_polymorphic_v<Plain>)
        {
            address = dynamic_cast<void*>(plain);
            type = &typeid(*plain);
        }
        else
        {
            address = plain;
            type = &typeid(Plain);
        }
        if constexpr (std::is_base_of_v<Object, Plain>)
            object = plain;
    }

    explicit operator bool() const { return address != nullptr; }
    const void* Address() const { return address; }
    bool Is(const void* candidate) const { return address != nullptr && address == candidate; }
    // Empty text for an empty sender.
    std::string ClassName() const;

    template <class T> T* As() const
    {
        if (object != nullptr)
            return dynamic_cast<T*>(object);
        if (type != nullptr && *type == typeid(T))
            return static_cast<T*>(address);
        return nullptr;
    }

    bool operator==(const EventSender& other) const { return address == other.address; }

private:
    void* address = nullptr;
    const std::type_info* type = nullptr;
    Object* object = nullptr;
};

} // namespace Runtime
