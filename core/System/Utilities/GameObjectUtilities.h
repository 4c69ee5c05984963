#pragma once

#include "core/System/Utilities/ObjectReference.h"
#include "runtime/space/ScreenSize.h"
#include "runtime/space/Vector2.h"

namespace Runtime
{
class GameObject;
}

namespace Quorvel::Core::CoreSystem
{

// Identity checks that guard the reusable event arguments (only their owner may change them), and
// the placement of native overlays over the user interface.
class GameObjectUtilities
{
public:
    // Returns when both name the same object, else throws ArgumentError naming both classes.
    static void ObjectReferenceCheck(ObjectReference _localObject, ObjectReference _callerGameObject);
    // The same for two scene objects; the error names the objects instead of their class.
    static void GameObjectReferenceCheck(const Runtime::GameObject* _localObject,
                                         const Runtime::GameObject* _callerGameObject);

    // Where a user-interface rectangle lies on the screen, origin top left, so a native banner can be
    // put over it. The size is the rectangle's own, not scaled. Takes any rectangle transform with
    // AnchoredPosition(), Pivot(), CanvasRect() and World(), and returns its rectangle type.
    template <class TRectTransform>
    static auto RectTransformToScreenSpace(const TRectTransform& _transform, float _scaleFactor)
    {
        auto rect = _transform.CanvasRect();
        const Runtime::ScreenSize& screen = _transform.World().ViewportSize();
        const Runtime::Vector2 anchoredPosition = _transform.AnchoredPosition();
        const Runtime::Vector2 pivot = _transform.Pivot();
        rect.x = anchoredPosition.x * _scaleFactor + static_cast<float>(screen.width) * 0.5f -
                 rect.width * pivot.x * _scaleFactor;
        rect.y = static_cast<float>(screen.height) * 0.5f - anchoredPosition.y * _scaleFactor -
                 rect.height * pivot.y * _scaleFactor;
        return rect;
    }
};

} // namespace Quorvel::Core::CoreSystem
