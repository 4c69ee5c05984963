#pragma once

#include <string>
#include <typeinfo>

namespace Runtime
{

// The class name without namespace or template arguments' namespaces stripped, as log lines show it:
// "Quorvel::Game::Tessik::Engine::GameplayController" reads "GameplayController".
std::string ClassName(const std::type_info& type);

template <class T> std::string ClassNameOf(const T& object)
{
    return ClassName(typeid(object));
}

} // namespace Runtime
