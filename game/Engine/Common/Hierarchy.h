#pragma once

#include "runtime/object/GameObject.h"

#include <vector>

namespace Quorvel::Game::Tessik::Engine
{

// Every T on _root and beneath it, in scene-hierarchy order (an object's own components, then its
// children's subtrees in child order), inactive objects included.
template <class T> void CollectComponentsInSubtree(const Runtime::GameObject& _root, std::vector<T*>& _found)
{
    for (T* component : _root.GetComponents<T>())
    {
        _found.push_back(component);
    }
    for (std::size_t i = 0; i < _root.ChildCount(); ++i)
    {
        CollectComponentsInSubtree(_root.Child(i), _found);
    }
}

template <class T> std::vector<T*> ComponentsInSubtree(const Runtime::GameObject& _root)
{
    std::vector<T*> found;
    CollectComponentsInSubtree(_root, found);
    return found;
}

} // namespace Quorvel::Game::Tessik::Engine
