#pragma once

#include "runtime/object/Component.h"

#include <string_view>

namespace Quorvel::Core::Engine
{

// A bound call of one argument-less operation of one component: the unit the update lists hold.
// Two callbacks are equal when they name the same component and the same operation. The operation is
// kept as a member pointer, so a virtual one reaches the override with a single indirect call.
class UpdateCallback
{
public:
    template <class T> static UpdateCallback Bind(T* _target, void (T::*_operation)(), std::string_view _name)
    {
        return UpdateCallback(_target, static_cast<Operation>(_operation), _name);
    }

    // A silenced callback does nothing.
    void operator()() const
    {
        if (target)
            (target->*operation)();
    }

    const Runtime::Component* Target() const { return target; }
    std::string_view Name() const { return name; }
    bool operator==(const UpdateCallback& _other) const
    {
        return target == _other.target && operation == _other.operation;
    }

    // The same callback turned into one that does nothing, for a snapshot entry whose object is gone.
    UpdateCallback Silenced() const { return UpdateCallback(nullptr, operation, name); }

private:
    using Operation = void (Runtime::Component::*)();

    UpdateCallback(Runtime::Component* _target, Operation _operation, std::string_view _name)
        : target(_target), operation(_operation), name(_name)
    {
    }

    Runtime::Component* target;
    Operation operation;
    std::string_view name;
};

} // namespace Quorvel::Core::Engine
