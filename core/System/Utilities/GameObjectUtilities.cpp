/*
 * Compares by identity and throws ArgumentError on a mismatch. The names for the message are
 * gathered only after the comparison fails, so the matching case costs little.
 */
#include "core/System/Utilities/GameObjectUtilities.h"

#include "core/System/Utilities/ArgumentError.h"
#include "runtime/object/GameObject.h"

#include <fmt/format.h>

namespace Quorvel::Core::CoreSystem
{
namespace
{

[[noreturn]] void ThrowNotTheSame(const std::string& _expected, const std::string& _got)
{
    throw ArgumentError(
        fmt::format("Parameter must be an instance of [{0}], we go an instance of [{1}] instead!", _expected,
                    _got),
        "_callerGameObject");
}

std::string NameOf(const Runtime::GameObject* _object)
{
    return _object ? _object->Name() : "null";
}

} // namespace

// Two different objects of one class also fail, and the message then shows the same class name
// twice.
void GameObjectUtilities::ObjectReferenceCheck(ObjectReference _localObject,
                                               ObjectReference _callerGameObject)
{
    if (_localObject == _callerGameObject)
        return;
    ThrowNotTheSame(_localObject.ClassName(), _callerGameObject.ClassName());
}

// Two null pointers count as equal and pass. One null against an object named "Board" throws with
// "null" and "Board" in the message, which is why NameOf accepts null.
void GameObjectUtilities::GameObjectReferenceCheck(const Runtime::GameObject* _localObject,
                                                   const Runtime::GameObject* _callerGameObject)
{
    if (_localObject == _callerGameObject)
        return;
    ThrowNotTheSame(NameOf(_localObject), NameOf(_callerGameObject));
}

} // namespace Quorvel::Core::CoreSystem
