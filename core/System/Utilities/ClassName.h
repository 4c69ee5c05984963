#pragma once

#include <string>
#include <typeinfo>

namespace Quorvel::Core::CoreSystem
{

// The run-time class name as log lines show it: demangled and without namespace, so
// "Quorvel::Core::Engine::GameStateController" gives "GameStateController". Only the outer
// namespace goes: "A::B<C::D>" gives "B<C::D>".
std::string ClassName(const std::type_info& _type);

template <class T> std::string ClassName(const T& _object)
{
    return ClassName(typeid(_object));
}

template <class T> std::string ClassNameOf()
{
    return ClassName(typeid(T));
}

} // namespace Quorvel::Core::CoreSystem
