#pragma once

#include "core/System/Utilities/ObjectReference.h"

namespace Quorvel::Core::CoreSystem
{

// Identity checks that guard the reusable event arguments: only their owner may change them.
class GameObjectUtilities
{
public:
    // Returns when both name the same object, else throws ArgumentError naming both classes.
    static void ObjectReferenceCheck(ObjectReference _localObject, ObjectReference _callerGameObject);
};

} // namespace Quorvel::Core::CoreSystem
