#include "runtime/object/Transform.h"

#include "runtime/object/GameObject.h"

namespace Runtime
{

namespace
{

float DivideOrZero(float value, float by)
{
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 DivideOrZero(Vector3 value, Vector3 by)
{
    return {DivideOrZero(value.x, by.x), DivideOrZero(value.y, by.y), DivideOrZero(value.z, by.z)};
}

} // namespace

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
    return Position() + LossyScale().Scaled(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const
{
    return DivideOrZero(worldPoint - Position(), LossyScale());
}

} // namespace Runtime
