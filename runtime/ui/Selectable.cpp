/*
 * Tracks whether a control is hovered, pressed, selected or disabled and tints its graphic to
 * match. Input callbacks and setters change the flags and then call ApplyTransition, which asks
 * CurrentState for the one state to show. Selection itself is requested from the event system, and
 * OnSelect and OnDeselect record the outcome here. Enabled controls share one static list, which
 * FindSelectable searches for navigation.
 */
#include "runtime/ui/Selectable.h"

#include "runtime/object/GameObject.h"
#include "runtime/object/ReferenceRemap.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/RectTransform.h"

#include <algorithm>

namespace Runtime
{
namespace
{

// The centre of a control in screen pixels, y up, so controls on canvases of different scales compare.
bool ScreenCenter(const Selectable& _selectable, Vector2& _center)
{
    const RectTransform* rect = _selectable.GetComponent<RectTransform>();
    const Canvas* canvas = _selectable.Owner().GetComponentInParent<Canvas>();
    if (rect == nullptr || canvas == nullptr)
        return false;
    _center = rect->CanvasRect().Center() * canvas->ScaleFactor();
    return true;
}

} // namespace

// The hovered, pressed and selected flags are left at false, so a copy does not start out in the
// pointer or selection state of its source.
Selectable::Selectable(const Selectable& _other)
    : Component(_other), targetGraphic(_other.targetGraphic), colors(_other.colors),
      interactable(_other.interactable)
{
}

void Selectable::Awake()
{
    // A graphic that was assigned or copied earlier is kept; only an unset one falls back to the
    // object's own.
    if (!targetGraphic)
        targetGraphic = GetComponent<Graphic>();
    ApplyTransition();
}

void Selectable::OnEnable()
{
    enabled.push_back(this);
    ApplyTransition();
}

void Selectable::OnDisable()
{
    // The list holds plain pointers, so a control has to leave it when disabled or navigation
    // would still visit it.
    std::erase(enabled, this);
    hovered = pressed = false;
    // The event system is cleared only if it still points at this object, so a selection that has
    // already moved elsewhere survives.
    if (selected)
        if (EventSystem* events = EventSystem::Current();
            events != nullptr && events->CurrentSelected() == &Owner())
            events->SetSelectedGameObject(nullptr);
    selected = false;
    ApplyTransition();
}

void Selectable::RemapReferences(const ReferenceRemap& _remap)
{
    _remap(targetGraphic);
}

void Selectable::Interactable(bool _interactable)
{
    interactable = _interactable;
    // Dropping the press here keeps the control from showing as pressed when it becomes
    // interactable again.
    if (!interactable)
        pressed = false;
    ApplyTransition();
}

void Selectable::Colors(const ColorBlock& _colors)
{
    colors = _colors;
    ApplyTransition();
}

void Selectable::TargetGraphic(Graphic* _graphic)
{
    targetGraphic = _graphic;
    ApplyTransition();
}

bool Selectable::IsInteractable() const
{
    return interactable && IsActiveAndEnabled();
}

// The order of the tests is the priority when several flags are set: a control both pressed and
// selected shows as pressed, then as selected once released. Only the interactable flag leads to
// Disabled here; unlike IsInteractable, this does not ask whether the component is active.
Selectable::SelectionState Selectable::CurrentState() const
{
    if (!interactable)
        return SelectionState::Disabled;
    if (pressed)
        return SelectionState::Pressed;
    if (selected)
        return SelectionState::Selected;
    if (hovered)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition()
{
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr)
        return;
    switch (CurrentState())
    {
    case SelectionState::Normal:
        graphic->Tint(colors.normalColor);
        break;
    case SelectionState::Highlighted:
        graphic->Tint(colors.highlightedColor);
        break;
    case SelectionState::Pressed:
        graphic->Tint(colors.pressedColor);
        break;
    case SelectionState::Selected:
        graphic->Tint(colors.selectedColor);
        break;
    case SelectionState::Disabled:
        graphic->Tint(colors.disabledColor);
        break;
    }
}

void Selectable::Select()
{
    if (EventSystem* events = EventSystem::Current())
        events->SetSelectedGameObject(&Owner());
}

Selectable* Selectable::FindSelectable(Vector2 _direction) const
{
    Vector2 from;
    // Without a rectangle or a canvas there is no point to measure from, so navigation finds
    // nothing.
    if (!ScreenCenter(*this, from))
        return nullptr;
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* candidate : enabled)
    {
        Vector2 to;
        if (candidate == this || !candidate->IsInteractable() || !ScreenCenter(*candidate, to))
            continue;
        const Vector2 offset = to - from;
        // The dot product is positive only for controls on the side the direction points to.
        const float along = offset.x * _direction.x + offset.y * _direction.y;
        const float distanceSquared = offset.x * offset.x + offset.y * offset.y;
        // Controls behind or exactly sideways are skipped, as are those with the same centre,
        // which would divide by zero.
        if (along <= 0.0f || distanceSquared <= 0.0f)
            continue;
        // Near and straight ahead wins over far or off to the side.
        const float score = along / distanceSquared;
        // Going right, a control at (100, 0) scores 100 / 10000 = 0.01, while (200, 0) and (100,
        // 100) both score 0.005. On a tie the control enabled earlier wins.
        if (score > bestScore)
        {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void Selectable::OnPointerEnter()
{
    hovered = true;
    ApplyTransition();
}

void Selectable::OnPointerExit()
{
    hovered = false;
    ApplyTransition();
}

void Selectable::OnPointerDown(Vector2)
{
    if (!IsInteractable())
        return;
    pressed = true;
    Select();
    ApplyTransition();
}

// There is no interactable check, so a press also ends on a control that was disabled while held.
void Selectable::OnPointerUp()
{
    pressed = false;
    ApplyTransition();
}

void Selectable::OnMove(Vector2 _direction)
{
    if (Selectable* next = FindSelectable(_direction))
        next->Select();
}

void Selectable::OnSelect()
{
    selected = true;
    ApplyTransition();
}

void Selectable::OnDeselect()
{
    selected = false;
    ApplyTransition();
}

} // namespace Runtime
