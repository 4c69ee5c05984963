#pragma once

#include <string_view>

namespace Quorvel::Core::Engine
{

// A bound call of one argument-less operation of one object: the unit the update lists hold.
// Two callbacks are equal when they name the same object and the same operation. Binding goes
// through the operation as declared, so a virtual one still reaches the override.
class UpdateCallback
{
public:
    template <auto Operation, class T> static UpdateCallback Bind(T* _target, std::string_view _name)
    {
        return UpdateCallback(_target, &Call<Operation, T>, _name);
    }

    void operator()() const { invoke(target); }

    const void* Target() const { return target; }
    std::string_view Name() const { return name; }
    bool operator==(const UpdateCallback& _other) const
    {
        return target == _other.target && invoke == _other.invoke;
    }

    // The same callback turned into one that does nothing, for a snapshot entry whose object is gone.
    UpdateCallback Silenced() const { return UpdateCallback(target, &Nothing, name); }

private:
    using Invoker = void (*)(void*);

    UpdateCallback(void* _target, Invoker _invoke, std::string_view _name)
        : target(_target), invoke(_invoke), name(_name)
    {
    }

    template <auto Operation, class T> static void Call(void* _target)
    {
        (static_cast<T*>(_target)->*Operation)();
    }
    static void Nothing(void*) {}

    void* target;
    Invoker invoke;
    std::string_view name;
};

} // namespace Quorvel::Core::Engine
