#pragma once

#include "runtime/object/ClassName.h"
#include "runtime/object/Component.h"
#include "runtime/object/Object.h"
#include "runtime/object/Transform.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Runtime
{

class World;

// A scene object: a name, a transform, an active flag, the components it owns and the children it
// owns. Made by World::CreateGameObject or CreateChild; destroyed by World::Destroy or
// DestroyImmediate, which take its components and children with it.
class GameObject final : public Object
{
public:
    ~GameObject() override;

    // Components
    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first. Inactive ones only if asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components.size(); }
    Component& ComponentAt(std::size_t index) const { return *components.at(index); }

    // Hierarchy
    GameObject* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    GameObject& Child(std::size_t index) const { return *children.at(index); }
    GameObject& CreateChild(std::string childName);
    // nullptr makes it a root of its current scene. With worldPositionStays the world position and
    // scale are kept; otherwise the local ones are. Throws std::invalid_argument for a parent inside
    // this object's own subtree.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    bool IsChildOf(const GameObject& ancestor) const;
    Runtime::Transform& Transform() { return transform; }
    const Runtime::Transform& Transform() const { return transform; }

    // Activation. Deactivating disables every component below (OnDisable, routines stopped);
    // activating enables them again, and wakes components that were never awoken.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Runtime::World& World() const { return world; }
    // The scene handle of the root of this object's hierarchy.
    int SceneHandle() const;
    bool IsPersistent() const;

private:
    friend class World;

    GameObject(Runtime::World& owner, std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    template <class T> static std::unique_ptr<Component> CloneComponent(const Component& original)
    {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    Runtime::World& world;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    Runtime::Transform transform{*this};
    int sceneHandle = 0; // meaningful on roots only
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroyed = false;
};

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component class");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    if constexpr (std::is_copy_constructible_v<T>)
        component->cloneFunction = &CloneComponent<T>;
    Attach(std::move(component));
    return result;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& component : components)
        if (!component->destroyed)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components)
        if (!component->destroyed)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (const auto& child : children)
        if (!child->destroyed)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
    return nullptr;
}

template <class T> T* GameObject::GetComponentInParent() const
{
    for (const GameObject* object = this; object != nullptr; object = object->parent)
        if (T* found = object->GetComponent<T>())
            return found;
    return nullptr;
}

template <class T> T* Component::GetComponent() const
{
    return owner->GetComponent<T>();
}

} // namespace Runtime
