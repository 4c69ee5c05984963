/*
 * Maintains one node of the scene tree: its components, children, parent and active state. World
 * does the moving: CreateChild and SetParent pass ownership to it through Adopt, and SetActive
 * hands it the subtree to switch. The scene is found by climbing to the root, since only roots
 * carry a meaningful handle.
 */
#include "runtime/object/GameObject.h"

#include "runtime/object/World.h"
#include "runtime/scene/Scene.h"

namespace Runtime
{

GameObject::GameObject(Runtime::World& owner, std::string objectName)
    : Object(std::move(objectName)), world(owner)
{
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component& attached = *component;
    // Set before World hears of the component, so that owner is valid from then on.
    attached.owner = this;
    components.push_back(std::move(component));
    world.ComponentAttached(attached);
}

GameObject& GameObject::CreateChild(std::string childName)
{
    std::unique_ptr<GameObject> child(new GameObject(world, std::move(childName)));
    GameObject& created = *child;
    world.Adopt(std::move(child), this, 0);
    return created;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const
{
    // Starts at the parent, so an object is not its own child; SetParent tests that case
    // separately.
    for (const GameObject* object = parent; object != nullptr; object = object->parent)
        if (object == &ancestor)
            return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays)
{
    if (newParent == parent)
        return;
    if (newParent == this || (newParent != nullptr && newParent->IsChildOf(*this)))
        throw std::invalid_argument("GameObject '" + Name() +
                                    "' cannot be put under itself or its own child");
    // World values and the scene are read while the old parent link still stands, before Detach.
    Vector3 worldPosition = transform.Position();
    Vector3 worldScale = transform.LossyScale();
    int scene = SceneHandle();
    world.Adopt(world.Detach(*this), newParent, scene);
    if (worldPositionStays)
    {
        Runtime::Transform* parentTransform = transform.Parent();
        Vector3 parentScale = parentTransform != nullptr ? parentTransform->LossyScale() : Vector3{1, 1, 1};
        // A world scale of 6 under a parent scale of 2 becomes local 3.
        transform.LocalScale(worldScale.DividedOrZero(parentScale));
        transform.Position(worldPosition);
    }
}

void GameObject::SetActive(bool value)
{
    if (value == activeSelf)
        return;
    activeSelf = value;
    // Under an inactive parent only activeSelf changes; a root counts as having an active parent.
    bool parentActive = parent == nullptr || parent->activeInHierarchy;
    if (!parentActive || destroyed)
        return;
    if (value)
        world.ActivateSubtree(*this);
    else
        world.DeactivateSubtree(*this);
}

int GameObject::SceneHandle() const
{
    const GameObject* root = this;
    while (root->parent != nullptr)
        root = root->parent;
    return root->sceneHandle;
}

bool GameObject::IsPersistent() const
{
    return SceneHandle() == Scene::persistentHandle;
}

} // namespace Runtime
