#pragma once

#include "runtime/object/Component.h"
#include "runtime/object/Ref.h"
#include "runtime/space/Vector2.h"
#include "runtime/ui/ColorBlock.h"
#include "runtime/ui/Graphic.h"

#include <vector>

namespace Runtime
{

// A control the player can point at, press and reach by keyboard or gamepad navigation. Its state
// decides the tint of its target graphic; a control that is not interactable shows its disabled
// colour and ignores every press.
class Selectable : public Component
{
public:
    enum class SelectionState
    {
        Normal,
        Highlighted,
        Pressed,
        Selected,
        Disabled,
    };

    bool Interactable() const { return interactable; }
    void Interactable(bool _interactable);
    const ColorBlock& Colors() const { return colors; }
    void Colors(const ColorBlock& _colors);
    Graphic* TargetGraphic() const { return targetGraphic.Get(); }
    void TargetGraphic(Graphic* _graphic);

    // Interactable, enabled and on an active object.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    // Makes this the event system's selected object.
    void Select();

    // The enabled selectables, in the order they were enabled.
    static const std::vector<Selectable*>& Enabled() { return enabled; }
    // The nearest interactable selectable in a screen direction (x right, y up), or null.
    Selectable* FindSelectable(Vector2 _direction) const;

    // What the input module tells a control; canvas points are in its canvas's units.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnPointerDown(Vector2 _canvasPoint);
    virtual void OnPointerUp();
    virtual void OnPointerClick() {}
    virtual void OnDrag(Vector2) {}
    virtual void OnSubmit() {}
    // A navigation step; by default the selection moves to the nearest control that way.
    virtual void OnMove(Vector2 _direction);
    virtual void OnSelect();
    virtual void OnDeselect();
    // Controls that take drags (a scrollbar's handle) keep the pointer from the scroll view behind.
    virtual bool TakesDrag() const { return false; }
    // Controls that take typed text (a text field) keep the keys from navigation while selected.
    virtual bool TakesText() const { return false; }

protected:
    Selectable() = default;
    Selectable(const Selectable& _other);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const ReferenceRemap& _remap) override;

    // Puts the state's tint on the target graphic.
    void ApplyTransition();

private:
    inline static std::vector<Selectable*> enabled;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
};

} // namespace Runtime
