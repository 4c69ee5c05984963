#pragma once

#include "core/System/Events/EventArgs.h"
#include "core/System/Utilities/GameObjectUtilities.h"
#include "core/System/Utilities/ObjectReference.h"

namespace Quorvel::Core::CoreSystem
{

// Event arguments built once by the component that raises them and refilled for every raise.
// Only the owner may refill them: each setter of a subclass starts with CheckOwner(_caller).
class MutableEventArgs : public EventArgs
{
public:
    explicit MutableEventArgs(ObjectReference _owner) : owner(_owner) {}

    ObjectReference Owner() const { return owner; }

protected:
    void CheckOwner(ObjectReference _caller) const
    {
        GameObjectUtilities::ObjectReferenceCheck(owner, _caller);
    }

private:
    ObjectReference owner;
};

} // namespace Quorvel::Core::CoreSystem
