/*
 * Registers each new object, copies included, and releases it on destruction, so a copy shares the
 * name but gets its own id and slot.
 */
#include "runtime/object/Object.h"

#include "runtime/object/ClassName.h"

namespace Runtime
{

Object::Object(std::string objectName) : name(std::move(objectName))
{
    ObjectRegistry::Global().Register(*this);
}

Object::Object(const Object& other) : name(other.name)
{
    ObjectRegistry::Global().Register(*this);
}

Object::~Object()
{
    ObjectRegistry::Global().Release(*this);
}

std::string Object::ClassName() const
{
    return Runtime::ClassName(typeid(*this));
}

} // namespace Runtime
