#pragma once

#include "core/System/Utilities/ObjectReference.h"

namespace Runtime
{
class GameObject;
}

namespace Quorvel::Core::CoreSystem
{

// Identity checks that guard the reusable event arguments: only their owner may change them.
class GameObjectUtilities
{
public:
    // Returns when both name the same object, else throws ArgumentError naming both classes.
    static void ObjectReferenceCheck(ObjectReference _localObject, ObjectReference _callerGameObject);
    // The same for two scene objects; the error names the objects instead of their class.
    static void GameObjectReferenceCheck(const Runtime::GameObject* _localObject,
                                         const Runtime::GameObject* _callerGameObject);
};

} // namespace Quorvel::Core::CoreSystem
