#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/GameObject.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Color.h"
#include "runtime/space/Vector2.h"

namespace Runtime
{

class Canvas;
class GameObject;
class ScrollRect;
class Selectable;

// Routes the player's pointers and navigation to the user interface and keeps the selected object.
// The input module on the same object reads the input each frame and calls the pointer and
// navigation operations below; tests may call them directly. Screen points are pixels from the bottom left.
class EventSystem : public Component
{
public:
    EventSystem() { ReceiveUpdates(true); }
    EventSystem(const EventSystem& _other);

    // The most recently enabled event system, or null.
    static EventSystem* Current() { return current.Get(); }

    GameObject* CurrentSelected() const { return selected.Get(); }
    // Deselects the previous object and selects the new one (null selects nothing).
    void SetSelectedGameObject(GameObject* _object);
    // Selected when navigation starts with nothing selected.
    GameObject* FirstSelected() const { return firstSelected.Get(); }
    void FirstSelected(GameObject* _object) { firstSelected = _object; }

    // Whether the selected control shows the focus frame: after keyboard or gamepad navigation or a
    // submit, not after a press of the pointer (which shows where it is by itself).
    bool FocusVisible() const { return focusVisible; }
    // The frame's colour and width in canvas units.
    const Color& FocusColor() const { return focusColor; }
    void FocusColor(const Color& _color) { focusColor = _color; }
    float FocusWidth() const { return focusWidth; }
    void FocusWidth(float _width) { focusWidth = _width; }

    // Whether the arrow keys, the stick and Submit navigate and press the controls (on by default); off
    // while something else owns them, such as the board's cursor on a person's turn.
    bool SendNavigationEvents() const { return sendNavigationEvents; }
    void SendNavigationEvents(bool _send) { sendNavigationEvents = _send; }

    // The topmost raycast target under a screen point, over every canvas; null if none.
    GameObject* RaycastAll(Vector2 _screenPoint) const;

    void PointerMove(Vector2 _screenPoint);
    void PointerDown(Vector2 _screenPoint);
    void PointerUp(Vector2 _screenPoint);
    void PointerScroll(Vector2 _screenPoint, float _steps);
    // _direction: x right, y up; one step per call.
    void Navigate(Vector2 _direction);
    void Submit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void RemapReferences(const ReferenceRemap& _remap) override;

private:
    // Hover, and drag while the pointer is down, for a pointer over _hit (what RaycastAll found there).
    // True when a drag step ran, which may have moved what is under the pointer.
    bool MovePointer(Vector2 _screenPoint, GameObject* _hit);
    // MovePointer, then what is under the pointer: the one raycast's answer, or a fresh one when a
    // drag step may have moved the content.
    GameObject* HitAfterMove(Vector2 _screenPoint);
    Vector2 CanvasPointOf(const Selectable& _selectable, Vector2 _screenPoint) const;

    inline static Ref<EventSystem> current;

    Ref<GameObject> selected;
    Ref<GameObject> firstSelected;
    bool sendNavigationEvents = true;
    Ref<Selectable> hovered;
    Ref<Selectable> pressed;
    Ref<ScrollRect> dragged;
    Vector2 lastPointer;
    bool pointerDown = false;
    bool focusVisible = false;
    // Warm yellow: legible on the blue, green and grey controls and on the dark background.
    Color focusColor{1.0f, 0.84f, 0.25f, 1.0f};
    float focusWidth = 3.0f;
};

} // namespace Runtime
