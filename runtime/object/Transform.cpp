/*
 * Converts between local and world space by walking up the parent chain on each call; no world
 * value is cached, so a change to an ancestor shows in the next read.
 */
#include "runtime/object/Transform.h"

#include "runtime/object/GameObject.h"

namespace Runtime
{

Transform* Transform::Parent() const
{
    GameObject* parent = gameObject.Parent();
    return parent != nullptr ? &parent->Transform() : nullptr;
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::Position(Vector3 worldPosition)
{
    const Transform* parent = Parent();
    localPosition = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LossyScale().Scaled(localScale) : localScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const
{
    // With world position (10, 0, 0) and world scale (2, 2, 2), local (3, 0, 0) maps to (16, 0,
    // 0).
    return Position() + LossyScale().Scaled(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const
{
    return (worldPoint - Position()).DividedOrZero(LossyScale());
}

} // namespace Runtime
