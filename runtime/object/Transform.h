#pragma once

#include "runtime/space/Vector3.h"

namespace Runtime
{

class GameObject;

// Where a scene object is: a position and a scale local to its parent (no rotation; the game is flat).
// World values combine the parent chain: world = parent world position + parent world scale * local.
// Parent changes go through GameObject::SetParent, which owns the hierarchy.
class Transform
{
public:
    explicit Transform(GameObject& owner) : gameObject(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vector3 LocalPosition() const { return localPosition; }
    void LocalPosition(Vector3 position) { localPosition = position; }
    Vector3 LocalScale() const { return localScale; }
    void LocalScale(Vector3 scale) { localScale = scale; }

    Vector3 Position() const;
    void Position(Vector3 worldPosition);
    // The world scale: the product of the local scales up the chain.
    Vector3 LossyScale() const;

    // Local point of this transform to world, and back. A zero scale component maps back to 0.
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    GameObject& Owner() const { return gameObject; }
    Transform* Parent() const;

private:
    GameObject& gameObject;
    Vector3 localPosition;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

} // namespace Runtime
