#pragma once

#include "runtime/object/InstanceId.h"
#include "runtime/object/ObjectRegistry.h"

#include <cstdint>
#include <string>

namespace Runtime
{

// Root of everything the engine creates and destroys: scene objects and components. Each has an
// instance id and a name. A copy (what Instantiate makes) is a new object: new id, same name.
class Object
{
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    InstanceId GetInstanceID() const { return instanceId; }
    // A component's name is its scene object's (reading or setting it reads or renames the object).
    virtual const std::string& Name() const { return name; }
    virtual void Name(std::string newName) { name = std::move(newName); }

    // False once the engine has destroyed the object; its memory may still be there until the end
    // of the frame, but nothing should use it.
    bool IsAlive() const { return slot != ObjectRegistry::noSlot; }

    // Run-time class name without namespace, as log lines use it.
    std::string ClassName() const;

protected:
    explicit Object(std::string objectName = {});
    Object(const Object& other);

private:
    friend class ObjectRegistry;
    template <class T> friend class Ref;

    InstanceId instanceId = 0;
    std::uint32_t slot = ObjectRegistry::noSlot;
    std::string name;
};

} // namespace Runtime
